/// @file
/// IDisplayObject: the host's common interface of every display object, 68 operations.
/// The slot order is the ABI: append only, never reorder. Every operation receives the object
/// pointer first; every argument is 32 bits wide. Text results point at the object's own fields
/// and stay valid while the object lives.
#pragma once

#include "vorn/host_interfaces.h"

/// The host's common interface of every display object (68 slots).
struct IDisplayObject {
    /// Slot 0: always VORN_E_NOTIMPL; no interface can be obtained.
    /// @param[in] iid the interface id asked for; ignored
    /// @param[out] object never written
    virtual int32_t VORN_CALL QueryInterface(const void* /*in*/ iid, void** /*out*/ object) = 0;
    /// Slot 1: returns 0; objects keep no reference count.
    virtual int32_t VORN_CALL AddRef() = 0;
    /// Slot 2: returns 0; never destroys the object (KillInterface or Dispose do).
    virtual int32_t VORN_CALL Release() = 0;
    /// Slot 3: stores the owner (borrowed: configuration, extent, linked objects).
    /// @param[in] owner the host's owner (borrowed), kept until replaced
    virtual void VORN_CALL SetOwner(IObjectOwner* /*in*/ owner) = 0;
    /// Slot 4: stores the canvas (borrowed) that receives redraw requests; no redraw.
    /// @param[in] canvas the host's canvas (borrowed), may be null
    virtual void VORN_CALL SetCanvas(ICanvas* /*in*/ canvas) = 0;
    /// Slot 5: stores the handler (borrowed) that receives forwarded events.
    /// @param[in] handler the host's handler (borrowed), may be null
    virtual void VORN_CALL SetHandler(IObjectHandler* /*in*/ handler) = 0;
    /// Slot 6: loads the object's configuration; the monitor reads its section, then ReloadGraphics.
    /// @param[in] unused ignored
    virtual VBOOL VORN_CALL Load(int32_t unused) = 0;
    /// Slot 7: reads the "_linktopath" list of the full-name section; selects path 0 when not empty.
    virtual VBOOL VORN_CALL LoadPathLinks() = 0;
    /// Slot 8: reads the "_linktopoint" list of the full-name section; selects point 0.
    virtual VBOOL VORN_CALL LoadPointLinks() = 0;
    /// Slot 9: copies the name and rebuilds the full name.
    /// @param[in] name the name, copied
    virtual void VORN_CALL SetName(const char* /*in*/ name) = 0;
    /// Slot 10: copies the type name, rebuilds the full name, stores the type id.
    /// @param[in] typeName the type name, copied
    /// @param[in] typeId the type id to store
    virtual void VORN_CALL SetType(const char* /*in*/ typeName, int32_t typeId) = 0;
    /// Slot 11: stores the size, then one redraw request.
    /// @param[in] width the new width
    /// @param[in] height the new height
    virtual void VORN_CALL SetSize(int32_t width, int32_t height) = 0;
    /// Slot 12: stores the auxiliary pair; no redraw.
    /// @param[in] first first of the pair
    /// @param[in] second second of the pair
    virtual void VORN_CALL SetAuxPair(int32_t first, int32_t second) = 0;
    /// Slot 13: stores the fourth flag byte, then one redraw request.
    /// @param[in] value the flag byte, stored as given
    virtual void VORN_CALL SetFourthFlag(VBOOL value) = 0;
    /// Slot 14: stores the first flag byte, then one redraw request.
    /// @param[in] value the flag byte, stored as given
    virtual void VORN_CALL SetFirstFlag(VBOOL value) = 0;
    /// Slot 15: reloads the object's graphics; the monitor takes region and size from its table image.
    virtual VBOOL VORN_CALL ReloadGraphics() = 0;
    /// Slot 16: writes the object's configuration through the borrowed writer and flushes.
    /// @param[in] writer the host's writer (borrowed) for this call only
    virtual VBOOL VORN_CALL Save(IConfigWriter* /*in*/ writer) = 0;
    /// Slot 17: passes the object's rectangle to ICanvas::InvalidateRect when a canvas is set.
    virtual void VORN_CALL Invalidate() = 0;
    /// Slot 18: copies the text into the tag text (cut to 63 characters); no redraw.
    /// @param[in] text the tag text, copied
    virtual void VORN_CALL SetTagText(const char* /*in*/ text) = 0;
    /// Slot 19: stores the tag; no redraw.
    /// @param[in] value the tag
    virtual void VORN_CALL SetTag(int32_t value) = 0;
    /// Slot 20: asks for a redraw when the byte changes, then stores it.
    /// @param[in] value the flag byte, stored as given
    virtual void VORN_CALL SetSecondFlag(VBOOL value) = 0;
    /// Slot 21: stores the third flag byte, then one redraw request.
    /// @param[in] value the flag byte, stored as given
    virtual void VORN_CALL SetThirdFlag(VBOOL value) = 0;
    /// Slot 22: makes linked path `index` current and moves the object to its end.
    /// @param[in] index the link's index, from 0
    virtual void VORN_CALL SelectPath(int32_t index) = 0;
    /// Slot 23: moves the object to linked point object `index`.
    /// @param[in] index the link's index, from 0
    virtual void VORN_CALL SelectPoint(int32_t index) = 0;
    /// Slot 24: moves the object; redraws the old and the new rectangle when it changes.
    /// @param[in] x the new left edge
    /// @param[in] y the new top edge
    virtual void VORN_CALL SetPosition(int32_t x, int32_t y) = 0;
    /// Slot 25: starts motion along the current path; false when there is none.
    /// @param[in] advance nonzero: take the first motion step at once
    virtual VBOOL VORN_CALL StartMotion(VBOOL advance) = 0;
    /// Slot 26: type name, ".", name; the object's own field.
    virtual const char* VORN_CALL GetFullName() = 0;
    /// Slot 27: the name; the object's own field.
    virtual const char* VORN_CALL GetName() = 0;
    /// Slot 28: the type name; the object's own field.
    virtual const char* VORN_CALL GetTypeName() = 0;
    /// Slot 29: the type id.
    virtual int32_t VORN_CALL GetTypeId() = 0;
    /// Slot 30: left edge.
    virtual int32_t VORN_CALL GetX() = 0;
    /// Slot 31: top edge.
    virtual int32_t VORN_CALL GetY() = 0;
    /// Slot 32: the tag text; the object's own field.
    virtual const char* VORN_CALL GetTagText() = 0;
    /// Slot 33: width.
    virtual int32_t VORN_CALL GetWidth() = 0;
    /// Slot 34: height.
    virtual int32_t VORN_CALL GetHeight() = 0;
    /// Slot 35: first of the auxiliary pair.
    virtual int32_t VORN_CALL GetAuxFirst() = 0;
    /// Slot 36: second of the auxiliary pair.
    virtual int32_t VORN_CALL GetAuxSecond() = 0;
    /// Slot 37: the tag.
    virtual int32_t VORN_CALL GetTag() = 0;
    /// Slot 38: the second flag byte as stored.
    virtual VBOOL VORN_CALL GetSecondFlag() = 0;
    /// Slot 39: the first flag byte as stored.
    virtual VBOOL VORN_CALL GetFirstFlag() = 0;
    /// Slot 40: the third flag byte as stored.
    virtual VBOOL VORN_CALL GetThirdFlag() = 0;
    /// Slot 41: 1 when the object's rectangle touches the region, else 0.
    /// @param[in] region a GDI region of the caller's; not kept
    virtual int32_t VORN_CALL IntersectsRegion(HRGN region) = 0;
    /// Slot 42: whether the point lies strictly inside the object's rectangle.
    /// @param[in] x the point's x
    /// @param[in] y the point's y
    virtual VBOOL VORN_CALL ContainsPoint(int32_t x, int32_t y) = 0;
    /// Slot 43: the current path (the host's), may be null.
    virtual IPathObject* VORN_CALL GetCurrentPath() = 0;
    /// Slot 44: true while the object moves along its path.
    virtual VBOOL VORN_CALL IsMoving() = 0;
    /// Slot 45: the monitor's change report, or null; see IMonitorObject for who frees it.
    virtual char* VORN_CALL GetChangeReport() = 0;
    /// Slot 46: 1 when a current path is set, else 0.
    virtual int32_t VORN_CALL HasPath() = 0;
    /// Slot 47: the value the path reported at the object's current place.
    virtual int32_t VORN_CALL GetPathValue() = 0;
    /// Slot 48: index of the selected path link, -1 for none.
    virtual int32_t VORN_CALL GetPathIndex() = 0;
    /// Slot 49: index of the selected point link, -1 for none.
    virtual int32_t VORN_CALL GetPointIndex() = 0;
    /// Slot 50: number of path links.
    virtual int32_t VORN_CALL GetPathCount() = 0;
    /// Slot 51: number of point links.
    virtual int32_t VORN_CALL GetPointCount() = 0;
    /// Slot 52: the host's path for link `index`, may be null; changes nothing.
    /// @param[in] index the link's index, from 0
    virtual IPathObject* VORN_CALL GetPath(int32_t index) = 0;
    /// Slot 53: the host's point object (type 6) for link `index`, may be null.
    /// @param[in] index the link's index, from 0
    virtual IDisplayObject* VORN_CALL GetPoint(int32_t index) = 0;
    /// Slot 54: forwards to IObjectHandler::OnEventA; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    /// @param[in] c the host's third event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventA(int32_t a, int32_t b, int32_t c) = 0;
    /// Slot 55: advances motion, then IObjectHandler::OnTick; the monitor only answers true.
    /// @param[in] elapsed the time since the last tick, in the paths' time unit
    virtual VBOOL VORN_CALL Tick(int32_t elapsed) = 0;
    /// Slot 56: forwards to IObjectHandler::OnEventB; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventB(int32_t a, int32_t b) = 0;
    /// Slot 57: forwards to IObjectHandler::OnEventC; true without a handler.
    /// @param[in] a the host's event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventC(int32_t a) = 0;
    /// Slot 58: forwards to IObjectHandler::OnEventD; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventD(int32_t a, int32_t b) = 0;
    /// Slot 59: forwards to IObjectHandler::OnEventE; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventE(int32_t a, int32_t b) = 0;
    /// Slot 60: forwards to IObjectHandler::OnEventF; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventF(int32_t a, int32_t b) = 0;
    /// Slot 61: forwards to IObjectHandler::OnEventG; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventG(int32_t a, int32_t b) = 0;
    /// Slot 62: forwards to IObjectHandler::OnEventH; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventH(int32_t a, int32_t b) = 0;
    /// Slot 63: forwards to IObjectHandler::OnEventI; true without a handler.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventI(int32_t a, int32_t b) = 0;
    /// Slot 64: forwards to IObjectHandler::OnEventJ; true without a handler.
    /// @param[in] a the host's event argument, passed on unchanged
    virtual VBOOL VORN_CALL HandleEventJ(int32_t a) = 0;
    /// Slot 65: stores the current path (borrowed); nothing else.
    /// @param[in] path the host's path (borrowed), may be null
    virtual void VORN_CALL SetCurrentPath(IPathObject* /*in*/ path) = 0;
    /// Slot 66: the monitor's does nothing.
    /// @param[in] value ignored
    virtual void VORN_CALL Reserved(int32_t value) = 0;
    /// Slot 67: hands the object to IObjectHandler::DisposeObject, or destroys it without a handler.
    virtual void VORN_CALL Dispose() = 0;
};

// IDisplayObject: the host's common interface of every display object, 68 operations.
// The slot order is the ABI: append only, never reorder. Every operation receives the object
// pointer first; every argument is 32 bits wide. Text results point at the object's own fields
// and stay valid while the object lives.
#pragma once

#include "vorn/host_interfaces.h"

struct IDisplayObject {
    // 0: always VORN_E_NOTIMPL; /*out*/ object is never written.
    virtual int32_t VORN_CALL QueryInterface(const void* iid, void** object) = 0;
    // 1: returns 0; objects keep no reference count.
    virtual int32_t VORN_CALL AddRef() = 0;
    // 2: returns 0; never destroys the object (KillInterface or Dispose do).
    virtual int32_t VORN_CALL Release() = 0;
    // 3: stores the owner (borrowed: configuration, extent, linked objects).
    virtual void VORN_CALL SetOwner(IObjectOwner* owner) = 0;
    // 4: stores the canvas (borrowed) that receives redraw requests; no redraw.
    virtual void VORN_CALL SetCanvas(ICanvas* canvas) = 0;
    // 5: stores the handler (borrowed) that receives forwarded events.
    virtual void VORN_CALL SetHandler(IObjectHandler* handler) = 0;
    // 6: loads the object's configuration; the monitor reads its section, then ReloadGraphics.
    virtual VBOOL VORN_CALL Load(int32_t unused) = 0;
    // 7: reads the "_linktopath" list of the full-name section; selects path 0 when not empty.
    virtual VBOOL VORN_CALL LoadPathLinks() = 0;
    // 8: reads the "_linktopoint" list of the full-name section; selects point 0.
    virtual VBOOL VORN_CALL LoadPointLinks() = 0;
    // 9: copies the name and rebuilds the full name.
    virtual void VORN_CALL SetName(const char* name) = 0;
    // 10: copies the type name, rebuilds the full name, stores the type id.
    virtual void VORN_CALL SetType(const char* typeName, int32_t typeId) = 0;
    // 11: stores the size, then one redraw request.
    virtual void VORN_CALL SetSize(int32_t width, int32_t height) = 0;
    // 12: stores the auxiliary pair; no redraw.
    virtual void VORN_CALL SetAuxPair(int32_t first, int32_t second) = 0;
    // 13: stores the fourth flag byte, then one redraw request.
    virtual void VORN_CALL SetFourthFlag(VBOOL value) = 0;
    // 14: stores the first flag byte, then one redraw request.
    virtual void VORN_CALL SetFirstFlag(VBOOL value) = 0;
    // 15: reloads the object's graphics; the monitor takes region and size from its table image.
    virtual VBOOL VORN_CALL ReloadGraphics() = 0;
    // 16: writes the object's configuration through the borrowed writer and flushes.
    virtual VBOOL VORN_CALL Save(IConfigWriter* writer) = 0;
    // 17: passes the object's rectangle to ICanvas::InvalidateRect when a canvas is set.
    virtual void VORN_CALL Invalidate() = 0;
    // 18: copies the text into the tag text (cut to 63 characters); no redraw.
    virtual void VORN_CALL SetTagText(const char* text) = 0;
    // 19: stores the tag; no redraw.
    virtual void VORN_CALL SetTag(int32_t value) = 0;
    // 20: asks for a redraw when the byte changes, then stores it.
    virtual void VORN_CALL SetSecondFlag(VBOOL value) = 0;
    // 21: stores the third flag byte, then one redraw request.
    virtual void VORN_CALL SetThirdFlag(VBOOL value) = 0;
    // 22: makes linked path `index` current and moves the object to its end.
    virtual void VORN_CALL SelectPath(int32_t index) = 0;
    // 23: moves the object to linked point object `index`.
    virtual void VORN_CALL SelectPoint(int32_t index) = 0;
    // 24: moves the object; redraws the old and the new rectangle when it changes.
    virtual void VORN_CALL SetPosition(int32_t x, int32_t y) = 0;
    // 25: starts motion along the current path; false when there is none.
    virtual VBOOL VORN_CALL StartMotion(VBOOL advance) = 0;
    // 26: type name, ".", name; the object's own field.
    virtual const char* VORN_CALL GetFullName() = 0;
    // 27: the name; the object's own field.
    virtual const char* VORN_CALL GetName() = 0;
    // 28: the type name; the object's own field.
    virtual const char* VORN_CALL GetTypeName() = 0;
    // 29: the type id.
    virtual int32_t VORN_CALL GetTypeId() = 0;
    // 30: left edge.
    virtual int32_t VORN_CALL GetX() = 0;
    // 31: top edge.
    virtual int32_t VORN_CALL GetY() = 0;
    // 32: the tag text; the object's own field.
    virtual const char* VORN_CALL GetTagText() = 0;
    // 33: width.
    virtual int32_t VORN_CALL GetWidth() = 0;
    // 34: height.
    virtual int32_t VORN_CALL GetHeight() = 0;
    // 35: first of the auxiliary pair.
    virtual int32_t VORN_CALL GetAuxFirst() = 0;
    // 36: second of the auxiliary pair.
    virtual int32_t VORN_CALL GetAuxSecond() = 0;
    // 37: the tag.
    virtual int32_t VORN_CALL GetTag() = 0;
    // 38: the second flag byte as stored.
    virtual VBOOL VORN_CALL GetSecondFlag() = 0;
    // 39: the first flag byte as stored.
    virtual VBOOL VORN_CALL GetFirstFlag() = 0;
    // 40: the third flag byte as stored.
    virtual VBOOL VORN_CALL GetThirdFlag() = 0;
    // 41: 1 when the object's rectangle touches the region, else 0.
    virtual int32_t VORN_CALL IntersectsRegion(HRGN region) = 0;
    // 42: whether the point lies strictly inside the object's rectangle.
    virtual VBOOL VORN_CALL ContainsPoint(int32_t x, int32_t y) = 0;
    // 43: the current path (the host's), may be null.
    virtual IPathObject* VORN_CALL GetCurrentPath() = 0;
    // 44: true while the object moves along its path.
    virtual VBOOL VORN_CALL IsMoving() = 0;
    // 45: the monitor's change report, or null; see IMonitorObject for who frees it.
    virtual char* VORN_CALL GetChangeReport() = 0;
    // 46: 1 when a current path is set, else 0.
    virtual int32_t VORN_CALL HasPath() = 0;
    // 47: the value the path reported at the object's current place.
    virtual int32_t VORN_CALL GetPathValue() = 0;
    // 48: index of the selected path link, -1 for none.
    virtual int32_t VORN_CALL GetPathIndex() = 0;
    // 49: index of the selected point link, -1 for none.
    virtual int32_t VORN_CALL GetPointIndex() = 0;
    // 50: number of path links.
    virtual int32_t VORN_CALL GetPathCount() = 0;
    // 51: number of point links.
    virtual int32_t VORN_CALL GetPointCount() = 0;
    // 52: the host's path for link `index`, may be null; changes nothing.
    virtual IPathObject* VORN_CALL GetPath(int32_t index) = 0;
    // 53: the host's point object (type 6) for link `index`, may be null.
    virtual IDisplayObject* VORN_CALL GetPoint(int32_t index) = 0;
    // 54: forwards to IObjectHandler::OnEventA; true without a handler.
    virtual VBOOL VORN_CALL HandleEventA(int32_t a, int32_t b, int32_t c) = 0;
    // 55: advances motion, then IObjectHandler::OnTick; the monitor only answers true.
    virtual VBOOL VORN_CALL Tick(int32_t elapsed) = 0;
    // 56: forwards to IObjectHandler::OnEventB; true without a handler.
    virtual VBOOL VORN_CALL HandleEventB(int32_t a, int32_t b) = 0;
    // 57: forwards to IObjectHandler::OnEventC; true without a handler.
    virtual VBOOL VORN_CALL HandleEventC(int32_t a) = 0;
    // 58: forwards to IObjectHandler::OnEventD; true without a handler.
    virtual VBOOL VORN_CALL HandleEventD(int32_t a, int32_t b) = 0;
    // 59: forwards to IObjectHandler::OnEventE; true without a handler.
    virtual VBOOL VORN_CALL HandleEventE(int32_t a, int32_t b) = 0;
    // 60: forwards to IObjectHandler::OnEventF; true without a handler.
    virtual VBOOL VORN_CALL HandleEventF(int32_t a, int32_t b) = 0;
    // 61: forwards to IObjectHandler::OnEventG; true without a handler.
    virtual VBOOL VORN_CALL HandleEventG(int32_t a, int32_t b) = 0;
    // 62: forwards to IObjectHandler::OnEventH; true without a handler.
    virtual VBOOL VORN_CALL HandleEventH(int32_t a, int32_t b) = 0;
    // 63: forwards to IObjectHandler::OnEventI; true without a handler.
    virtual VBOOL VORN_CALL HandleEventI(int32_t a, int32_t b) = 0;
    // 64: forwards to IObjectHandler::OnEventJ; true without a handler.
    virtual VBOOL VORN_CALL HandleEventJ(int32_t a) = 0;
    // 65: stores the current path (borrowed); nothing else.
    virtual void VORN_CALL SetCurrentPath(IPathObject* path) = 0;
    // 66: the monitor's does nothing.
    virtual void VORN_CALL Reserved(int32_t value) = 0;
    // 67: hands the object to IObjectHandler::DisposeObject, or destroys it without a handler.
    virtual void VORN_CALL Dispose() = 0;
};

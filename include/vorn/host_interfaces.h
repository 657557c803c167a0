// Interfaces of the host framework that the plug-in calls.
// The slot order of each interface is the ABI: append only, never reorder. Slots that the plug-in
// does not call are placeholders (ReservedN, N the slot) so that the named ones land where the
// host has them; a host implements the named slots and may leave the placeholders as they are.
// Nothing here is reference counted: the plug-in borrows every host object and releases none.
#pragma once

#include "vorn/abi.h"
#include "vorn/identity.h"

struct IDisplayObject;
struct IConfigFile;
struct IConfigStore;
struct IPathObject;

// The host object that owns display objects: extent, configuration, and lookup of linked objects.
struct IObjectOwner : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    virtual void VORN_CALL Reserved3() {}
    virtual void VORN_CALL Reserved4() {}
    virtual void VORN_CALL Reserved5() {}
    virtual void VORN_CALL Reserved6() {}
    virtual void VORN_CALL Reserved7() {}
    virtual void VORN_CALL Reserved8() {}
    // Slot 9: the monitor reports its size (the table image's) as the owner's extent.
    virtual void VORN_CALL SetExtent(int32_t width, int32_t height) = 0;
    virtual void VORN_CALL Reserved10() {}
    virtual void VORN_CALL Reserved11() {}
    virtual void VORN_CALL Reserved12() {}
    virtual void VORN_CALL Reserved13() {}
    virtual void VORN_CALL Reserved14() {}
    virtual void VORN_CALL Reserved15() {}
    virtual void VORN_CALL Reserved16() {}
    // Slot 17: the configuration store; asked for anew before every use, never kept or released.
    virtual IConfigStore* VORN_CALL GetConfigStore() = 0;
    virtual void VORN_CALL Reserved18() {}
    virtual void VORN_CALL Reserved19() {}
    virtual void VORN_CALL Reserved20() {}
    virtual void VORN_CALL Reserved21() {}
    virtual void VORN_CALL Reserved22() {}
    virtual void VORN_CALL Reserved23() {}
    virtual void VORN_CALL Reserved24() {}
    virtual void VORN_CALL Reserved25() {}
    virtual void VORN_CALL Reserved26() {}
    virtual void VORN_CALL Reserved27() {}
    virtual void VORN_CALL Reserved28() {}
    virtual void VORN_CALL Reserved29() {}
    // Slot 30: the path named by a link entry (filled by IConfigStore::ReadList), or null.
    virtual IPathObject* VORN_CALL FindPath(const void* /*in*/ linkEntry) = 0;
    virtual void VORN_CALL Reserved31() {}
    virtual void VORN_CALL Reserved32() {}
    virtual void VORN_CALL Reserved33() {}
    // Slot 34: the object of the given type (6: point objects) named by a link entry, or null.
    virtual IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* /*in*/ linkEntry) = 0;
};

// The host's drawing surface.
struct ICanvas : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    virtual void VORN_CALL Reserved3() {}
    virtual void VORN_CALL Reserved4() {}
    virtual void VORN_CALL Reserved5() {}
    virtual void VORN_CALL Reserved6() {}
    virtual void VORN_CALL Reserved7() {}
    virtual void VORN_CALL Reserved8() {}
    virtual void VORN_CALL Reserved9() {}
    virtual void VORN_CALL Reserved10() {}
    virtual void VORN_CALL Reserved11() {}
    virtual void VORN_CALL Reserved12() {}
    // Slot 13: asks for a redraw of the rectangle {x, y, x + width, y + height}.
    virtual void VORN_CALL InvalidateRect(const RECT* /*in*/ rect) = 0;
};

// Receives what a display object passes on: events, ticks, end of path and disposal.
// The event arguments are the host's own; the object forwards them unchanged.
struct IObjectHandler : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    // Slots 3-6: events forwarded by HandleEventD, E, F and A; the answer is passed back.
    virtual VBOOL VORN_CALL OnEventD(int32_t a, int32_t b) = 0;
    virtual VBOOL VORN_CALL OnEventE(int32_t a, int32_t b) = 0;
    virtual VBOOL VORN_CALL OnEventF(int32_t a, int32_t b) = 0;
    virtual VBOOL VORN_CALL OnEventA(int32_t a, int32_t b, int32_t c) = 0;
    virtual void VORN_CALL Reserved7() {}
    // Slot 8: called on every tick of a plain display object; its answer is the tick's answer.
    virtual VBOOL VORN_CALL OnTick(int32_t elapsed) = 0;
    // Slots 9-10: events forwarded by HandleEventB and HandleEventC.
    virtual VBOOL VORN_CALL OnEventB(int32_t a, int32_t b) = 0;
    virtual VBOOL VORN_CALL OnEventC(int32_t a) = 0;
    // Slot 11: the object's motion reached the end of its path (called once per motion).
    virtual void VORN_CALL OnPathFinished() = 0;
    // Slot 12: the object asks to be disposed of; the handler decides what becomes of it.
    virtual void VORN_CALL DisposeObject() = 0;
    // Slots 13-16: events forwarded by HandleEventG, H, I and J.
    virtual VBOOL VORN_CALL OnEventG(int32_t a, int32_t b) = 0;
    virtual VBOOL VORN_CALL OnEventH(int32_t a, int32_t b) = 0;
    virtual VBOOL VORN_CALL OnEventI(int32_t a, int32_t b) = 0;
    virtual VBOOL VORN_CALL OnEventJ(int32_t a) = 0;
};

// The host's configuration: one or more files of named sections of key = value entries.
// Text values are copied into the caller's buffer with at most `size` bytes, NUL included; a
// missing key leaves the buffer untouched. How GetString differs from LookupString, and GetInt
// from LookupInt, is the host's choice (the reference host documents its own).
struct IConfigStore : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    virtual void VORN_CALL Reserved3() {}
    virtual void VORN_CALL Reserved4() {}
    virtual void VORN_CALL Reserved5() {}
    virtual void VORN_CALL Reserved6() {}
    // Slot 7: configuration file `index`, 0 to GetFileCount() - 1; owned by the host.
    virtual IConfigFile* VORN_CALL GetFile(int32_t index) = 0;
    virtual void VORN_CALL Reserved8() {}
    // Slot 9: reads a text value into /*out*/ buffer; true when the key exists.
    virtual VBOOL VORN_CALL GetString(const char* section, const char* key, char* buffer, int32_t size) = 0;
    virtual void VORN_CALL Reserved10() {}
    virtual void VORN_CALL Reserved11() {}
    // Slot 12: reads an integer value, or returns `defaultValue` when the key is absent.
    virtual int32_t VORN_CALL GetInt(const char* section, const char* key, int32_t defaultValue) = 0;
    virtual void VORN_CALL Reserved13() {}
    // Slot 14: two-pass list read. With null items it writes /*out*/ *count and /*out*/ *itemSize
    // (bytes that hold the longest item and its NUL); with an array of *count buffers of
    // *itemSize bytes it fills each with one item. True when the key exists.
    virtual VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                                     int32_t* itemSize) = 0;
    virtual void VORN_CALL Reserved15() {}
    virtual void VORN_CALL Reserved16() {}
    // Slot 17: as GetInt.
    virtual int32_t VORN_CALL LookupInt(const char* section, const char* key, int32_t defaultValue) = 0;
    // Slot 18: as GetString.
    virtual VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) = 0;
    virtual void VORN_CALL Reserved19() {}
    virtual void VORN_CALL Reserved20() {}
    virtual void VORN_CALL Reserved21() {}
    // Slot 22: the number of configuration files.
    virtual int32_t VORN_CALL GetFileCount() = 0;
    virtual void VORN_CALL Reserved23() {}
    virtual void VORN_CALL Reserved24() {}
    virtual void VORN_CALL Reserved25() {}
    virtual void VORN_CALL Reserved26() {}
    // Slot 27: reads a rectangle into /*out*/ rect; the result is the host's and is passed on.
    virtual VBOOL VORN_CALL GetRect(const char* section, const char* key, RECT* rect) = 0;
};

// One configuration file of the store.
struct IConfigFile : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    virtual void VORN_CALL Reserved3() {}
    virtual void VORN_CALL Reserved4() {}
    virtual void VORN_CALL Reserved5() {}
    virtual void VORN_CALL Reserved6() {}
    virtual void VORN_CALL Reserved7() {}
    virtual void VORN_CALL Reserved8() {}
    virtual void VORN_CALL Reserved9() {}
    virtual void VORN_CALL Reserved10() {}
    // Slot 11: two-pass list read of this file alone, as IConfigStore::ReadList.
    virtual VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                                     int32_t* itemSize) = 0;
    virtual void VORN_CALL Reserved12() {}
    virtual void VORN_CALL Reserved13() {}
    virtual void VORN_CALL Reserved14() {}
    virtual void VORN_CALL Reserved15() {}
    virtual void VORN_CALL Reserved16() {}
    virtual void VORN_CALL Reserved17() {}
    virtual void VORN_CALL Reserved18() {}
    virtual void VORN_CALL Reserved19() {}
    virtual void VORN_CALL Reserved20() {}
    virtual void VORN_CALL Reserved21() {}
    // Slot 22: writes the name of key `index` of `section` into /*out*/ buffer; true while that
    // key exists. The plug-in passes null and 0 for the last two arguments.
    virtual VBOOL VORN_CALL EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                                    int32_t reservedValue) = 0;
};

// Writes configuration changes; the host decides where they go and when Flush makes them durable.
// Results tell the host's own callers about failures; the plug-in does not examine them.
struct IConfigWriter : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    virtual void VORN_CALL Reserved3() {}
    virtual void VORN_CALL Reserved4() {}
    virtual void VORN_CALL Reserved5() {}
    virtual void VORN_CALL Reserved6() {}
    virtual void VORN_CALL Reserved7() {}
    virtual void VORN_CALL Reserved8() {}
    virtual void VORN_CALL Reserved9() {}
    virtual void VORN_CALL Reserved10() {}
    virtual void VORN_CALL Reserved11() {}
    // Slot 12: writes a text value.
    virtual VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) = 0;
    // Slot 13: writes an integer value.
    virtual VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) = 0;
    virtual void VORN_CALL Reserved14() {}
    virtual void VORN_CALL Reserved15() {}
    virtual void VORN_CALL Reserved16() {}
    virtual void VORN_CALL Reserved17() {}
    virtual void VORN_CALL Reserved18() {}
    virtual void VORN_CALL Reserved19() {}
    virtual void VORN_CALL Reserved20() {}
    virtual void VORN_CALL Reserved21() {}
    virtual void VORN_CALL Reserved22() {}
    virtual void VORN_CALL Reserved23() {}
    // Slot 24: removes every key of the section.
    virtual VBOOL VORN_CALL ClearSection(const char* section) = 0;
    // Slot 25: keeps every write made so far.
    virtual VBOOL VORN_CALL Flush() = 0;
};

// A host path. It is a host display object; the plug-in calls only slots 72 and 73, so the
// display-object slots before them are placeholders here.
struct IPathObject : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    virtual void VORN_CALL Reserved3() {}
    virtual void VORN_CALL Reserved4() {}
    virtual void VORN_CALL Reserved5() {}
    virtual void VORN_CALL Reserved6() {}
    virtual void VORN_CALL Reserved7() {}
    virtual void VORN_CALL Reserved8() {}
    virtual void VORN_CALL Reserved9() {}
    virtual void VORN_CALL Reserved10() {}
    virtual void VORN_CALL Reserved11() {}
    virtual void VORN_CALL Reserved12() {}
    virtual void VORN_CALL Reserved13() {}
    virtual void VORN_CALL Reserved14() {}
    virtual void VORN_CALL Reserved15() {}
    virtual void VORN_CALL Reserved16() {}
    virtual void VORN_CALL Reserved17() {}
    virtual void VORN_CALL Reserved18() {}
    virtual void VORN_CALL Reserved19() {}
    virtual void VORN_CALL Reserved20() {}
    virtual void VORN_CALL Reserved21() {}
    virtual void VORN_CALL Reserved22() {}
    virtual void VORN_CALL Reserved23() {}
    virtual void VORN_CALL Reserved24() {}
    virtual void VORN_CALL Reserved25() {}
    virtual void VORN_CALL Reserved26() {}
    virtual void VORN_CALL Reserved27() {}
    virtual void VORN_CALL Reserved28() {}
    virtual void VORN_CALL Reserved29() {}
    virtual void VORN_CALL Reserved30() {}
    virtual void VORN_CALL Reserved31() {}
    virtual void VORN_CALL Reserved32() {}
    virtual void VORN_CALL Reserved33() {}
    virtual void VORN_CALL Reserved34() {}
    virtual void VORN_CALL Reserved35() {}
    virtual void VORN_CALL Reserved36() {}
    virtual void VORN_CALL Reserved37() {}
    virtual void VORN_CALL Reserved38() {}
    virtual void VORN_CALL Reserved39() {}
    virtual void VORN_CALL Reserved40() {}
    virtual void VORN_CALL Reserved41() {}
    virtual void VORN_CALL Reserved42() {}
    virtual void VORN_CALL Reserved43() {}
    virtual void VORN_CALL Reserved44() {}
    virtual void VORN_CALL Reserved45() {}
    virtual void VORN_CALL Reserved46() {}
    virtual void VORN_CALL Reserved47() {}
    virtual void VORN_CALL Reserved48() {}
    virtual void VORN_CALL Reserved49() {}
    virtual void VORN_CALL Reserved50() {}
    virtual void VORN_CALL Reserved51() {}
    virtual void VORN_CALL Reserved52() {}
    virtual void VORN_CALL Reserved53() {}
    virtual void VORN_CALL Reserved54() {}
    virtual void VORN_CALL Reserved55() {}
    virtual void VORN_CALL Reserved56() {}
    virtual void VORN_CALL Reserved57() {}
    virtual void VORN_CALL Reserved58() {}
    virtual void VORN_CALL Reserved59() {}
    virtual void VORN_CALL Reserved60() {}
    virtual void VORN_CALL Reserved61() {}
    virtual void VORN_CALL Reserved62() {}
    virtual void VORN_CALL Reserved63() {}
    virtual void VORN_CALL Reserved64() {}
    virtual void VORN_CALL Reserved65() {}
    virtual void VORN_CALL Reserved66() {}
    virtual void VORN_CALL Reserved67() {}
    virtual void VORN_CALL Reserved68() {}
    virtual void VORN_CALL Reserved69() {}
    virtual void VORN_CALL Reserved70() {}
    virtual void VORN_CALL Reserved71() {}
    // Slot 72: the path's duration in the tick's time unit.
    virtual int32_t VORN_CALL GetDuration() = 0;
    // Slot 73: the place at `progress` (0-999 thousandths of the duration, or -1 for the end):
    // writes /*out*/ position (x, y) and /*out*/ *value. The last two arguments are always 0.
    virtual void VORN_CALL GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                         int32_t reserved2) = 0;
};

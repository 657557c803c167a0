/// @file
/// Interfaces of the host framework that the plug-in calls.
/// The slot order of each interface is the ABI: append only, never reorder. Slots that the plug-in
/// does not call are placeholders (ReservedN, N the slot) so that the named ones land where the
/// host has them; a host implements the named slots and may leave the placeholders as they are.
/// Nothing here is reference counted: the plug-in borrows every host object and releases none.
#pragma once

#include "vorn/abi.h"
#include "vorn/identity.h"

struct IDisplayObject;
struct IConfigFile;
struct IConfigStore;
struct IPathObject;

/// The host object that owns display objects: extent, configuration, and lookup of linked objects.
struct IObjectOwner : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    virtual void VORN_CALL Reserved3() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved4() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved5() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved6() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved7() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved8() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 9: the monitor reports its size (the table image's) as the owner's extent.
    /// @param[in] width the monitor's width in pixels
    /// @param[in] height the monitor's height in pixels
    virtual void VORN_CALL SetExtent(int32_t width, int32_t height) = 0;
    virtual void VORN_CALL Reserved10() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved11() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved12() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved13() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved14() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved15() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved16() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 17: the configuration store; asked for anew before every use, never kept or released.
    virtual IConfigStore* VORN_CALL GetConfigStore() = 0;
    virtual void VORN_CALL Reserved18() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved19() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved20() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved21() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved22() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved23() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved24() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved25() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved26() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved27() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved28() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved29() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 30: the path named by a link entry (filled by IConfigStore::ReadList), or null.
    /// @param[in] linkEntry a link entry that IConfigStore::ReadList filled
    virtual IPathObject* VORN_CALL FindPath(const void* /*in*/ linkEntry) = 0;
    virtual void VORN_CALL Reserved31() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved32() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved33() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 34: the object of the given type (6: point objects) named by a link entry, or null.
    /// @param[in] typeId the type of object looked for (6: point objects)
    /// @param[in] linkEntry a link entry that IConfigStore::ReadList filled
    virtual IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* /*in*/ linkEntry) = 0;
};

/// The host's drawing surface.
struct ICanvas : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    virtual void VORN_CALL Reserved3() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved4() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved5() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved6() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved7() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved8() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved9() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved10() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved11() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved12() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 13: asks for a redraw of the rectangle {x, y, x + width, y + height}.
    /// @param[in] rect the rectangle to redraw: {x, y, x + width, y + height}
    virtual void VORN_CALL InvalidateRect(const RECT* /*in*/ rect) = 0;
};

/// Receives what a display object passes on: events, ticks, end of path and disposal.
/// The event arguments are the host's own; the object forwards them unchanged.
struct IObjectHandler : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    /// Slot 3: the event that IDisplayObject::HandleEventD forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventD(int32_t a, int32_t b) = 0;
    /// Slot 4: the event that IDisplayObject::HandleEventE forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventE(int32_t a, int32_t b) = 0;
    /// Slot 5: the event that IDisplayObject::HandleEventF forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventF(int32_t a, int32_t b) = 0;
    /// Slot 6: the event that IDisplayObject::HandleEventA forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    /// @param[in] c the host's third event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventA(int32_t a, int32_t b, int32_t c) = 0;
    virtual void VORN_CALL Reserved7() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 8: called on every tick of a plain display object; its answer is the tick's answer.
    /// @param[in] elapsed the elapsed time the object was ticked with
    virtual VBOOL VORN_CALL OnTick(int32_t elapsed) = 0;
    /// Slot 9: the event that IDisplayObject::HandleEventB forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventB(int32_t a, int32_t b) = 0;
    /// Slot 10: the event that IDisplayObject::HandleEventC forwards; the answer is passed back.
    /// @param[in] a the host's event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventC(int32_t a) = 0;
    /// Slot 11: the object's motion reached the end of its path (called once per motion).
    virtual void VORN_CALL OnPathFinished() = 0;
    /// Slot 12: the object asks to be disposed of; the handler decides what becomes of it.
    virtual void VORN_CALL DisposeObject() = 0;
    /// Slot 13: the event that IDisplayObject::HandleEventG forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventG(int32_t a, int32_t b) = 0;
    /// Slot 14: the event that IDisplayObject::HandleEventH forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventH(int32_t a, int32_t b) = 0;
    /// Slot 15: the event that IDisplayObject::HandleEventI forwards; the answer is passed back.
    /// @param[in] a the host's first event argument, passed on unchanged
    /// @param[in] b the host's second event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventI(int32_t a, int32_t b) = 0;
    /// Slot 16: the event that IDisplayObject::HandleEventJ forwards; the answer is passed back.
    /// @param[in] a the host's event argument, passed on unchanged
    virtual VBOOL VORN_CALL OnEventJ(int32_t a) = 0;
};

/// The host's configuration: one or more files of named sections of key = value entries.
/// Text values are copied into the caller's buffer with at most `size` bytes, NUL included; a
/// missing key leaves the buffer untouched. How GetString differs from LookupString, and GetInt
/// from LookupInt, is the host's choice (the reference host documents its own).
struct IConfigStore : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    virtual void VORN_CALL Reserved3() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved4() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved5() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved6() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 7: configuration file `index`, 0 to GetFileCount() - 1; owned by the host.
    /// @param[in] index the file, 0 to GetFileCount() - 1
    virtual IConfigFile* VORN_CALL GetFile(int32_t index) = 0;
    virtual void VORN_CALL Reserved8() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 9: reads a text value into buffer; true when the key exists.
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[out] buffer receives the text and its NUL, at most `size` bytes
    /// @param[in] size the buffer's size in bytes, NUL included (the plug-in passes 256)
    virtual VBOOL VORN_CALL GetString(const char* /*in*/ section, const char* /*in*/ key, char* /*out*/ buffer,
                                      int32_t size) = 0;
    virtual void VORN_CALL Reserved10() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved11() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 12: reads an integer value, or returns `defaultValue` when the key is absent.
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[in] defaultValue the result when the key is absent
    virtual int32_t VORN_CALL GetInt(const char* /*in*/ section, const char* /*in*/ key, int32_t defaultValue) = 0;
    virtual void VORN_CALL Reserved13() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 14: two-pass list read. With null items it writes *count and *itemSize
    /// (bytes that hold the longest item and its NUL); with an array of *count buffers of
    /// *itemSize bytes it fills each with one item. True when the key exists.
    /// @param[out] items null for the first pass; for the second, *count buffers of *itemSize bytes to fill
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[in,out] count the number of items: written by the first pass, read by the second
    /// @param[in,out] itemSize bytes that hold the longest item and its NUL: written by the first pass
    virtual VBOOL VORN_CALL ReadList(char** /*out*/ items, const char* /*in*/ section, const char* /*in*/ key,
                                     int32_t* /*in,out*/ count, int32_t* /*in,out*/ itemSize) = 0;
    virtual void VORN_CALL Reserved15() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved16() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 17: as GetInt.
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[in] defaultValue the result when the key is absent
    virtual int32_t VORN_CALL LookupInt(const char* /*in*/ section, const char* /*in*/ key, int32_t defaultValue) = 0;
    /// Slot 18: as GetString.
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[out] buffer receives the text and its NUL, at most `size` bytes
    /// @param[in] size the buffer's size in bytes, NUL included (the plug-in passes 256)
    virtual VBOOL VORN_CALL LookupString(const char* /*in*/ section, const char* /*in*/ key, char* /*out*/ buffer,
                                         int32_t size) = 0;
    virtual void VORN_CALL Reserved19() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved20() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved21() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 22: the number of configuration files.
    virtual int32_t VORN_CALL GetFileCount() = 0;
    virtual void VORN_CALL Reserved23() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved24() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved25() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved26() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 27: reads a rectangle into rect; the result is the host's and is passed on.
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[out] rect receives left, top, right and bottom
    virtual VBOOL VORN_CALL GetRect(const char* /*in*/ section, const char* /*in*/ key, RECT* /*out*/ rect) = 0;
};

/// One configuration file of the store.
struct IConfigFile : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    virtual void VORN_CALL Reserved3() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved4() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved5() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved6() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved7() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved8() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved9() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved10() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 11: two-pass list read of this file alone, as IConfigStore::ReadList.
    /// @param[out] items null for the first pass; for the second, *count buffers of *itemSize bytes to fill
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[in,out] count the number of items: written by the first pass, read by the second
    /// @param[in,out] itemSize bytes that hold the longest item and its NUL: written by the first pass
    virtual VBOOL VORN_CALL ReadList(char** /*out*/ items, const char* /*in*/ section, const char* /*in*/ key,
                                     int32_t* /*in,out*/ count, int32_t* /*in,out*/ itemSize) = 0;
    virtual void VORN_CALL Reserved12() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved13() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved14() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved15() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved16() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved17() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved18() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved19() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved20() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved21() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 22: writes the name of key `index` of `section` into buffer; true while that
    /// key exists. The plug-in passes null and 0 for the last two arguments.
    /// @param[in] section the section's name
    /// @param[in] index the key's position in the section, from 0
    /// @param[out] buffer receives the text and its NUL, at most `size` bytes
    /// @param[in] size the buffer's size in bytes, NUL included (the plug-in passes 256)
    /// @param[in] reserved always null
    /// @param[in] reservedValue always 0
    virtual VBOOL VORN_CALL EnumKey(const char* /*in*/ section, int32_t index, char* /*out*/ buffer, int32_t size,
                                    void* /*in*/ reserved, int32_t reservedValue) = 0;
};

/// Writes configuration changes; the host decides where they go and when Flush makes them durable.
/// Results tell the host's own callers about failures; the plug-in does not examine them.
struct IConfigWriter : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    virtual void VORN_CALL Reserved3() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved4() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved5() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved6() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved7() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved8() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved9() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved10() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved11() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 12: writes a text value.
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[in] value the text to write
    virtual VBOOL VORN_CALL WriteString(const char* /*in*/ section, const char* /*in*/ key,
                                        const char* /*in*/ value) = 0;
    /// Slot 13: writes an integer value.
    /// @param[in] section the section's name
    /// @param[in] key the key's name
    /// @param[in] value the integer to write
    virtual VBOOL VORN_CALL WriteInt(const char* /*in*/ section, const char* /*in*/ key, int32_t value) = 0;
    virtual void VORN_CALL Reserved14() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved15() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved16() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved17() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved18() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved19() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved20() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved21() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved22() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved23() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 24: removes every key of the section.
    /// @param[in] section the section's name
    virtual VBOOL VORN_CALL ClearSection(const char* /*in*/ section) = 0;
    /// Slot 25: keeps every write made so far.
    virtual VBOOL VORN_CALL Flush() = 0;
};

/// A host path. It is a host display object; the plug-in calls only slots 72 and 73, so the
/// display-object slots before them are placeholders here.
struct IPathObject : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    virtual void VORN_CALL Reserved3() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved4() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved5() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved6() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved7() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved8() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved9() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved10() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved11() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved12() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved13() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved14() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved15() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved16() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved17() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved18() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved19() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved20() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved21() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved22() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved23() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved24() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved25() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved26() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved27() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved28() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved29() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved30() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved31() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved32() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved33() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved34() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved35() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved36() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved37() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved38() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved39() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved40() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved41() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved42() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved43() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved44() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved45() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved46() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved47() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved48() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved49() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved50() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved51() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved52() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved53() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved54() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved55() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved56() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved57() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved58() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved59() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved60() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved61() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved62() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved63() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved64() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved65() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved66() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved67() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved68() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved69() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved70() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved71() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 72: the path's duration in the tick's time unit.
    virtual int32_t VORN_CALL GetDuration() = 0;
    /// Slot 73: the place at `progress` (0-999 thousandths of the duration, or -1 for the end):
    /// writes position (x, y) and *value. The last two arguments are always 0.
    /// @param[in] progress 0-999 thousandths of the duration, or -1 for the end of the path
    /// @param[out] position receives the place's x and y
    /// @param[out] value receives the path's value at that place
    /// @param[in] reserved1 always 0
    /// @param[in] reserved2 always 0
    virtual void VORN_CALL GetPositionAt(int32_t progress, POINT* /*out*/ position, int32_t* /*out*/ value,
                                         int32_t reserved1, int32_t reserved2) = 0;
};

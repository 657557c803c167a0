// GoogleMock mocks of the host's owner, configuration store, file and writer, and of the
// controller's image object, for tests where the order and arguments of the calls are the
// behaviour (the load and save sequences, the image reload).
#pragma once

#include <gmock/gmock.h>

#include "vorn/controller_interfaces.h"
#include "vorn/host_interfaces.h"

// Calltype(VORN_CALL) gives each mocked method the calling convention its interface declares;
// where the convention is part of the function type, as in 32-bit builds, the override would not
// compile without it. The same holds for the other mocks here.
class MockObjectOwner : public IObjectOwner {
public:
    MOCK_METHOD(void, SetExtent, (int32_t width, int32_t height), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(IConfigStore*, GetConfigStore, (), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(IPathObject*, FindPath, (const void* linkEntry), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(IDisplayObject*, FindObject, (int32_t typeId, const void* linkEntry), (override, Calltype(VORN_CALL)));
};

class MockConfigStore : public IConfigStore {
public:
    MOCK_METHOD(IConfigFile*, GetFile, (int32_t index), (override, Calltype(VORN_CALL)));
    // Returning a plain value leaves the buffer as the caller passed it; a test that wants text
    // delivered uses WriteText, which fits this argument order.
    MOCK_METHOD(VBOOL, GetString, (const char* section, const char* key, char* buffer, int32_t size),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(int32_t, GetInt, (const char* section, const char* key, int32_t defaultValue),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, ReadList,
                (char** items, const char* section, const char* key, int32_t* count, int32_t* itemSize),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(int32_t, LookupInt, (const char* section, const char* key, int32_t defaultValue),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, LookupString, (const char* section, const char* key, char* buffer, int32_t size),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(int32_t, GetFileCount, (), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, GetRect, (const char* section, const char* key, RECT* rect), (override, Calltype(VORN_CALL)));
};

class MockConfigFile : public IConfigFile {
public:
    MOCK_METHOD(VBOOL, ReadList,
                (char** items, const char* section, const char* key, int32_t* count, int32_t* itemSize),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, EnumKey,
                (const char* section, int32_t index, char* buffer, int32_t size, void* reserved, int32_t reservedValue),
                (override, Calltype(VORN_CALL)));
};

class MockConfigWriter : public IConfigWriter {
public:
    MOCK_METHOD(VBOOL, WriteString, (const char* section, const char* key, const char* value),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, WriteInt, (const char* section, const char* key, int32_t value),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, ClearSection, (const char* section), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, Flush, (), (override, Calltype(VORN_CALL)));
};

class MockImageObject : public IImageObject {
public:
    // Unless a test sets an action, GoogleMock answers zero for the numeric results here and null
    // for the region handle, so a Load that should succeed needs an explicit Return.
    MOCK_METHOD(VBOOL, Load, (ICanvas * canvas, IObjectOwner* owner, const char* name),
                (override, Calltype(VORN_CALL)));
    MOCK_METHOD(int32_t, GetWidth, (), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(int32_t, GetHeight, (), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(HRGN, CreateRegion, (IObjectOwner * owner, const char* name), (override, Calltype(VORN_CALL)));
};

// Writes `text` into the buffer argument of a GetString/LookupString-shaped call (section, key,
// buffer, size), cut to size - 1 characters, and answers true.
ACTION_P(WriteText, text) {
    // The buffer and its size are taken by position, as the third and fourth arguments, so the
    // action suits only calls of that shape and not, for instance, ReadList.
    const int32_t size = arg3;
    // With no room even for the terminator nothing is written, yet the call still answers true.
    if (size <= 0) return VBOOL{1};
    int32_t length = 0;
    // One byte is held back for the terminator: "Pier" with size 4 copies "Pie" and stops at
    // length 3, while with size 5 the loop ends at the text's own terminator.
    while (text[length] != '\0' && length < size - 1) {
        arg2[length] = text[length];
        ++length;
    }
    // The loop leaves length at size - 1 at most, so this write stays inside the buffer; with size
    // 1 it is the only byte written and the caller gets an empty string.
    arg2[length] = '\0';
    return VBOOL{1};
}

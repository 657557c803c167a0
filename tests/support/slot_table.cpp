/*
 * Records, as data, which slot number each named interface operation has, so that tests can call
 * by name and still go through the raw table. SlotTable builds the list on its first call; SlotsOf
 * picks an interface from it, and SlotOf then picks the operation. An unknown interface is
 * reported as a test failure here, whereas an unknown operation only gives -1, which
 * NamedSlotCaller turns into a failure.
 */
#include "tests/support/slot_table.h"

#include <gtest/gtest.h>

namespace {

// Slots 0-2 of every interface.
const std::vector<NamedSlot> kIdentitySlots = {{0, "QueryInterface"}, {1, "AddRef"}, {2, "Release"}};

// Works on its own copy, so the shared lists passed in stay unchanged. The identity slots go in
// front to keep the numbers ascending: a list with only slot 13 becomes 0, 1, 2, 13.
std::vector<NamedSlot> WithIdentity(std::vector<NamedSlot> slots) {
    slots.insert(slots.begin(), kIdentitySlots.begin(), kIdentitySlots.end());
    return slots;
}

// Runs from 3 to 67 without a gap. The list serves both IDisplayObject and the front part of
// IMonitorObject, so a change here alters both.
const std::vector<NamedSlot> kDisplayObjectSlots = {
    {3, "SetOwner"},        {4, "SetCanvas"},      {5, "SetHandler"},        {6, "Load"},
    {7, "LoadPathLinks"},   {8, "LoadPointLinks"}, {9, "SetName"},           {10, "SetType"},
    {11, "SetSize"},        {12, "SetAuxPair"},    {13, "SetFourthFlag"},    {14, "SetFirstFlag"},
    {15, "ReloadGraphics"}, {16, "Save"},          {17, "Invalidate"},       {18, "SetTagText"},
    {19, "SetTag"},         {20, "SetSecondFlag"}, {21, "SetThirdFlag"},     {22, "SelectPath"},
    {23, "SelectPoint"},    {24, "SetPosition"},   {25, "StartMotion"},      {26, "GetFullName"},
    {27, "GetName"},        {28, "GetTypeName"},   {29, "GetTypeId"},        {30, "GetX"},
    {31, "GetY"},           {32, "GetTagText"},    {33, "GetWidth"},         {34, "GetHeight"},
    {35, "GetAuxFirst"},    {36, "GetAuxSecond"},  {37, "GetTag"},           {38, "GetSecondFlag"},
    {39, "GetFirstFlag"},   {40, "GetThirdFlag"},  {41, "IntersectsRegion"}, {42, "ContainsPoint"},
    {43, "GetCurrentPath"}, {44, "IsMoving"},      {45, "GetChangeReport"},  {46, "HasPath"},
    {47, "GetPathValue"},   {48, "GetPathIndex"},  {49, "GetPointIndex"},    {50, "GetPathCount"},
    {51, "GetPointCount"},  {52, "GetPath"},       {53, "GetPoint"},         {54, "HandleEventA"},
    {55, "Tick"},           {56, "HandleEventB"},  {57, "HandleEventC"},     {58, "HandleEventD"},
    {59, "HandleEventE"},   {60, "HandleEventF"},  {61, "HandleEventG"},     {62, "HandleEventH"},
    {63, "HandleEventI"},   {64, "HandleEventJ"},  {65, "SetCurrentPath"},   {66, "Reserved"},
    {67, "Dispose"},
};

// Holds only the monitor's own operations, 68 to 88, which carry on directly after the last
// display object slot.
const std::vector<NamedSlot> kMonitorSlots = {
    {68, "GetTitle"},      {69, "GetTable"},         {70, "GetImageObject"}, {71, "GetLayerCount"},
    {72, "GetSceneCount"}, {73, "GetLayerName"},     {74, "GetSceneName"},   {75, "FindOrAddLayer"},
    {76, "SceneHasLayer"}, {77, "GetRegion"},        {78, "SetTitle"},       {79, "SetTable"},
    {80, "SetLayerName"},  {81, "RemoveLastLayer"},  {82, "AddScene"},       {83, "RemoveScene"},
    {84, "SetSceneName"},  {85, "ClearSceneLayers"}, {86, "AddSceneLayer"},  {87, "PointInBounds"},
    {88, "LoadBounds"},
};

// Joins 3 identity, 65 display object and 21 monitor operations into 89 entries for slots 0 to 88.
std::vector<NamedSlot> MonitorWithDisplayObject() {
    std::vector<NamedSlot> slots = WithIdentity(kDisplayObjectSlots);
    slots.insert(slots.end(), kMonitorSlots.begin(), kMonitorSlots.end());
    return slots;
}

}  // namespace

// Entries are found by name, and a slot number is not an index into its list: in IObjectOwner,
// slot 9 stands at index 3. An added operation must also be called by tests that use
// ExpectEveryOperationCalled on that interface. The table is built from the lists above, so the
// first call must not come from another file's static initializer, which could run before those
// lists are filled.
const std::vector<InterfaceSlots>& SlotTable() {
    static const std::vector<InterfaceSlots> table = {
        {"IObjectOwner",
         WithIdentity({{9, "SetExtent"}, {17, "GetConfigStore"}, {30, "FindPath"}, {34, "FindObject"}})},
        {"ICanvas", WithIdentity({{13, "InvalidateRect"}})},
        {"IObjectHandler", WithIdentity({{3, "OnEventD"},
                                         {4, "OnEventE"},
                                         {5, "OnEventF"},
                                         {6, "OnEventA"},
                                         {8, "OnTick"},
                                         {9, "OnEventB"},
                                         {10, "OnEventC"},
                                         {11, "OnPathFinished"},
                                         {12, "DisposeObject"},
                                         {13, "OnEventG"},
                                         {14, "OnEventH"},
                                         {15, "OnEventI"},
                                         {16, "OnEventJ"}})},
        {"IConfigStore", WithIdentity({{7, "GetFile"},
                                       {9, "GetString"},
                                       {12, "GetInt"},
                                       {14, "ReadList"},
                                       {17, "LookupInt"},
                                       {18, "LookupString"},
                                       {22, "GetFileCount"},
                                       {27, "GetRect"}})},
        {"IConfigFile", WithIdentity({{11, "ReadList"}, {22, "EnumKey"}})},
        {"IConfigWriter", WithIdentity({{12, "WriteString"}, {13, "WriteInt"}, {24, "ClearSection"}, {25, "Flush"}})},
        {"IPathObject", WithIdentity({{72, "GetDuration"}, {73, "GetPositionAt"}})},
        {"IObjectController", WithIdentity({{3, "CreateObject"}, {4, "DestroyObject"}})},
        {"IImageObject", WithIdentity({{3, "Load"}, {22, "GetWidth"}, {23, "GetHeight"}, {27, "CreateRegion"}})},
        {"IDisplayObject", WithIdentity(kDisplayObjectSlots)},
        {"IMonitorObject", MonitorWithDisplayObject()},
    };
    return table;
}

// The reference points into a static table, or to the static empty entry, so it stays valid after
// the call.
const InterfaceSlots& SlotsOf(const std::string& interfaceName) {
    for (const InterfaceSlots& entry : SlotTable()) {
        if (interfaceName == entry.interfaceName) return entry;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a value must still be
    // returned. The empty entry makes the search in SlotOf end with -1.
    ADD_FAILURE() << "the slot table has no interface " << interfaceName;
    static const InterfaceSlots none = {"", {}};
    return none;
}

// The interface is needed because names repeat between interfaces: "GetWidth" is 33 in
// IDisplayObject but 22 in IImageObject. Within one interface the first match wins, so a name
// should appear there once.
int SlotOf(const std::string& interfaceName, const std::string& operation) {
    for (const NamedSlot& named : SlotsOf(interfaceName).slots) {
        if (operation == named.operation) return named.slot;
    }
    // No slot is negative, so -1 cannot be mistaken for one; callers must check for it before
    // using the result as an index.
    return -1;
}

// Every named operation sits at its slot in the tables that clang lays out for both 32-bit
// Windows C++ ABIs: MSVC's (a host built with Visual C++) and mingw's (the plug-in). The dumps
// are made at build time from the public headers (slot_layouts/<target>.txt beside the test).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "hostkit/slots/interface_list.h"

namespace {

// One interface's table as clang printed it: the operation name of every slot.
using LaidOutTable = std::vector<std::string>;

// Reads the complete tables of a -fdump-vtable-layouts dump, by the name of the class whose table
// it is. Entries before the first operation (offset to top, RTTI) are not slots.
std::map<std::string, LaidOutTable> ReadLayouts(std::istream& dump) {
    static const std::regex header(R"(^(?:Vtable|VFTable) for '(\w+)'(?: in '(\w+)')? \(\d+ entries\)\.)");
    static const std::regex entry(R"(^\s*\d+ \| (.*)$)");
    static const std::regex operation(R"((\w+)::(\w+)\()");
    std::map<std::string, LaidOutTable> layouts;
    LaidOutTable* current = nullptr;
    std::string line;
    while (std::getline(dump, line)) {
        std::smatch match;
        if (std::regex_search(line, match, header)) {
            const std::string owner = match[2].matched ? match[2].str() : match[1].str();
            current = layouts.count(owner) == 0 ? &layouts[owner] : nullptr;
            continue;
        }
        if (current == nullptr) continue;
        if (line.empty()) {
            current = nullptr;
            continue;
        }
        if (!std::regex_search(line, match, entry)) continue;
        const std::string text = match[1].str();
        if (std::regex_search(text, match, operation)) {
            current->push_back(match[2].str());
        } else if (!current->empty()) {
            current->push_back(text);
        }
    }
    return layouts;
}

class SlotLayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SlotLayoutTest, EveryNamedOperationSitsAtItsSlot) {
    const std::string path = std::string("slot_layouts/") + GetParam() + ".txt";
    std::ifstream dump(path);
    ASSERT_TRUE(dump.is_open()) << "no layout dump " << path << " beside the test program";
    const std::map<std::string, LaidOutTable> layouts = ReadLayouts(dump);
    for (const hostkit::slots::InterfaceTable& expected : hostkit::slots::EveryInterface()) {
        // IVornIdentity is a base that has no table of its own; its slots 0-2 open every other.
        if (std::string(expected.name) == "IVornIdentity") continue;
        const auto found = layouts.find(expected.name);
        if (found == layouts.end()) {
            ADD_FAILURE() << GetParam() << ": clang laid out no table for " << expected.name;
            continue;
        }
        const LaidOutTable& table = found->second;
        for (size_t i = 0; i < expected.count; ++i) {
            const hostkit::slots::Operation& named = expected.operations[i];
            const std::string held = named.slot < static_cast<int>(table.size()) ? table[named.slot] : "(no slot)";
            EXPECT_EQ(held, named.name) << GetParam() << ": " << expected.name << " slot " << named.slot << " must be "
                                        << named.name << " but holds " << held;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsAbis, SlotLayoutTest, ::testing::Values("i686-pc-windows-msvc", "i686-w64-windows-gnu"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).find("msvc") != std::string::npos ? "Msvc" : "Mingw";
                         });

}  // namespace

// Load and the change report against the host's model for generated configurations: from the
// run's seed, a few hundred stores of one or two files, with titles and company names, table
// names, layer counts and layer keys holding lists, quotes, repeated names in other cases, texts
// past the monitor's 255 characters, and scenes (a first "All" among them) listing known and
// unknown names. Each is compared two ways, as the fuzzers compare Load: with what the model's
// reading rules give of the in-memory store, and with hostkit's model of the same files read as
// INI text (the title and layers, the table name, the scene model); then the change report
// against the host's rule of it, a second Load that must change nothing, and the report once the
// loaded title, table name and layer names are given back in the other case.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/cases/rule_support.h"

namespace {

using cases::rules::Printable;

const int kConfigurations = 300;

// One generated configuration: its number in the run, from which (with the seed) it is made.
struct Generated {
    int number;
};

void PrintTo(const Generated& g, std::ostream* out) { *out << "Configuration" << g.number; }

// Names as a configuration may spell them: in other cases, with the characters the lists know
// and the ones they do not, in Windows-1252, as long as a scene's name block and past it. A key
// opening with "[" is left out: an INI file cannot hold it (rule-texts loads one from memory).
const std::vector<std::string>& LayerWords() {
    static const std::vector<std::string> words = {"North",
                                                   "north",
                                                   "NORTH",
                                                   "South",
                                                   "East",
                                                   "West",
                                                   "Sea Wall",
                                                   "x'y",
                                                   "[z]",
                                                   "a=b",
                                                   "a;b",
                                                   "\xC9t\xE9",
                                                   "\xE9T\xC9",
                                                   "0",
                                                   "1",
                                                   "7",
                                                   "All",
                                                   "\"Red,Blue\"",
                                                   "\"open",
                                                   std::string(63, 'k'),
                                                   std::string(64, 'k'),
                                                   std::string(70, 'm') + "end"};
    return words;
}

const std::vector<std::string>& SceneWords() {
    static const std::vector<std::string> words = {"All",
                                                   "all",
                                                   "ALL",
                                                   "Day",
                                                   "day",
                                                   "Night",
                                                   "Late shift",
                                                   "\xC0LL",
                                                   "x'y",
                                                   "Day;2",
                                                   std::string(254, 's'),
                                                   std::string(255, 's'),
                                                   std::string(256, 's') + "t"};
    return words;
}

class Generator {
public:
    explicit Generator(uint32_t seed) : random_(seed) {}

    int Below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    const std::string& Pick(const std::vector<std::string>& words) {
        return words[static_cast<size_t>(Below(static_cast<int>(words.size())))];
    }
    // One to `most` words joined by commas.
    std::string List(const std::vector<std::string>& words, int most) {
        std::string list;
        const int count = 1 + Below(most);
        for (int i = 0; i < count; ++i) list += (i ? "," : "") + Pick(words);
        return list;
    }
    std::string Text() {
        const std::string texts[] = {"Harbour",
                                     "Plant Room",
                                     "Welcome to %casname%",
                                     "%casname% and %casname%",
                                     "<%CASNAME%>",
                                     std::string(250, 't') + "%casname%",
                                     std::string(300, 'u')};
        return texts[Below(7)];
    }

    // Keys of one file of the store; a second file holds fewer.
    void Fill(hostkit::fakes::MemoryConfigFile& file, bool first) {
        const int percent = first ? 70 : 30;
        if (Chance(percent)) file.Set(VORN_SECTION_MONITOR, VORN_KEY_TITLE, Text());
        if (Chance(percent / 2))
            file.Set(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, Chance(80) ? "Acme" : std::string(260, 'c'));
        if (Chance(percent))
            file.Set(VORN_SECTION_MONITOR, VORN_KEY_TABLE, Chance(80) ? "plant.BMP" : std::string(258, 'b'));
        if (Chance(percent)) {
            const char* counts[] = {"0", "1", "2", "3", "5", "9", "12", "-3", "x"};
            file.Set(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, counts[Below(9)]);
        }
        for (int key = 1; key <= 12; ++key) {
            if (!Chance(percent)) continue;
            const std::string value = Chance(10)  ? std::string()
                                      : Chance(5) ? std::string(300, 'l')
                                                  : List(LayerWords(), 3);
            file.Set(VORN_SECTION_MONITOR, "layer" + std::to_string(key), value);
        }
        const int scenes = Below(first ? 6 : 3);
        for (int s = 0; s < scenes; ++s) {
            const std::string value = Chance(15) ? std::string() : List(LayerWords(), 5);
            file.Set(VORN_SECTION_SCENES, Pick(SceneWords()), value);
        }
    }

private:
    std::mt19937 random_;
};

// Every letter in its other case: ASCII ones and the Windows-1252 letters of 0xC0-0xFE (the title
// and table name compare ignoring the case of ASCII letters only, layer names the case of both).
std::string OtherCase(const std::string& text) {
    std::string swapped = text;
    for (char& c : swapped) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
            c = static_cast<char>(u - 0x20);
        } else if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
            c = static_cast<char>(u + 0x20);
        }
    }
    return swapped;
}

// The file as INI text, one line per key.
std::string IniText(const hostkit::fakes::MemoryConfigFile& file) {
    std::string text;
    for (const std::string& section : file.Sections()) {
        text += "[" + section + "]\n";
        for (const std::string& key : file.Keys(section)) text += key + "=" + file.Get(section, key) + "\n";
    }
    return text;
}

std::string StoreText(const hostkit::fakes::MemoryConfig& config) {
    std::string text;
    for (int f = 0; f < config.FileCount(); ++f) text += "; file " + std::to_string(f) + "\n" + IniText(config.File(f));
    return Printable(text);
}

class RuleLoad : public cases::MonitorCase, public ::testing::WithParamInterface<Generated> {
protected:
    // The store's files read as INI text by hostkit, every key checked to read as it was set.
    void ReadAsIni(hostkit::ini::IniStore* store) {
        for (int f = 0; f < config.FileCount(); ++f) {
            std::string error;
            ASSERT_TRUE(store->AddText(IniText(config.File(f)), "file" + std::to_string(f) + ".ini", &error)) << error;
            for (const std::string& section : config.File(f).Sections()) {
                for (const std::string& key : config.File(f).Keys(section)) {
                    std::string value;
                    ASSERT_TRUE(store->File(f).Find(section, key, &value)) << "[" << section << "] " << Printable(key);
                    ASSERT_EQ(Printable(value), Printable(config.File(f).Get(section, key)))
                        << "the generator made a value that an INI file does not hold as it is";
                }
            }
        }
    }
};

TEST_P(RuleLoad, LoadsAndReportsAsTheModelSays) {
    Generator generator(cases::Seed() * 7919u + static_cast<uint32_t>(GetParam().number));
    generator.Fill(config.File(), true);
    if (generator.Chance(40)) generator.Fill(config.AddFile(), false);
    SCOPED_TRACE("seed " + std::to_string(cases::Seed()) + ", the store:\n" + StoreText(config));

    Load();
    const cases::rules::ExpectedMonitor expected = cases::rules::ExpectedLoad(config);
    const MonitorSnapshot loaded = TakeSnapshot(*monitor);
    EXPECT_EQ(loaded, cases::rules::SnapshotOf(expected)) << "after Load, against the model's reading rules";
    const std::string report = ChangeReportText(*monitor);
    EXPECT_EQ(Printable(report), Printable(cases::rules::ExpectedReport(config, expected))) << "the change report";

    hostkit::ini::IniStore store;
    ASSERT_NO_FATAL_FAILURE(ReadAsIni(&store));
    EXPECT_EQ(hostkit::model::ReadingDifference(store, hostkit::model::ReadMonitorState(*monitor)), "")
        << "against hostkit's model of the INI files";
    EXPECT_EQ(Printable(monitor->GetTable()), Printable(hostkit::model::TableName(store)));
    std::vector<hostkit::model::SceneEntry> scenes;
    std::string error;
    EXPECT_TRUE(hostkit::model::ReadSceneModel(store, *monitor, hostkit::model::NameLists::kKeep, &scenes, &error))
        << error;

    Load();
    EXPECT_EQ(TakeSnapshot(*monitor), loaded) << "a second Load changed what the first loaded";
    EXPECT_EQ(Printable(ChangeReportText(*monitor)), Printable(report)) << "the change report after a second Load";

    // The loaded texts given back in the other case: the report tells which of them differ.
    cases::rules::ExpectedMonitor edited = expected;
    const std::string title = OtherCase(monitor->GetTitle());
    const std::string table = OtherCase(monitor->GetTable());
    monitor->SetTitle(title.c_str());
    cases::rules::ExpectSetTitle(edited, title);
    monitor->SetTable(table.c_str());
    cases::rules::ExpectSetTable(edited, table);
    for (int32_t i = 0; i < monitor->GetLayerCount(); ++i) {
        const std::string name = OtherCase(monitor->GetLayerName(i));
        monitor->SetLayerName(i, name.c_str());
        cases::rules::ExpectSetLayerName(edited, i, name);
    }
    EXPECT_EQ(TakeSnapshot(*monitor), cases::rules::SnapshotOf(edited)) << "after the texts in the other case";
    EXPECT_EQ(Printable(ChangeReportText(*monitor)), Printable(cases::rules::ExpectedReport(config, edited)))
        << "the change report after the texts in the other case";
}

std::vector<Generated> AllGenerated() {
    std::vector<Generated> all;
    for (int i = 0; i < kConfigurations; ++i) all.push_back(Generated{i});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleLoad, ::testing::ValuesIn(AllGenerated()),
                         [](const ::testing::TestParamInfo<Generated>& info) {
                             return ::testing::PrintToString(info.param);
                         });

}  // namespace

VORN_CASE_GROUP(kRuleLoad, "rule-load", 3, "RuleLoad");

// Every text field at its capacity: texts one short of, exactly at and one past it, each holding
// a separator or quote that the configuration's lists know (",", "\"") or that they do not (";",
// "=", "'", "[", "]", a space, a tab) at its start, in its middle and as its last kept character.
// A text given to a setter is read back as the interface's comment says (cut to the field, or
// whole); a text given through the configuration is read back, and reported, as the host's model
// says that Load reads it. The object's name and type name have no case: their comments state
// no capacity, so what a longer one gives is not the contract's.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/cases/rule_support.h"

namespace {

using cases::rules::ExpectedMonitor;

const size_t kWhole = std::string::npos;

// How a text reaches the monitor and how it is read back.
struct Route {
    const char* name;
    // The characters the field holds (VORN_MAX_TEXT_LENGTH, 63 for the tag text and for a
    // scene's name block).
    size_t capacity;
    // For a setter: how much of the text the interface says it keeps; kWhole for all of it.
    // Unused for the configuration's routes.
    size_t kept;
    // Hands the text to the monitor: through a setter, or into `config` (loaded afterwards).
    std::function<void(IMonitorObject& m, hostkit::fakes::MemoryConfig& config, const std::string& text)> give;
    // For a setter: what the monitor reads back, to compare with the kept text. Null for the
    // configuration's routes, which compare the whole monitor with the model.
    std::function<std::string(IMonitorObject& m, const std::string& text)> read;
};

void SetMonitor(hostkit::fakes::MemoryConfig& config, const char* key, const std::string& value) {
    config.File().Set(VORN_SECTION_MONITOR, key, value);
}

const Route kRoutes[] = {
    {"SetTitle", VORN_MAX_TEXT_LENGTH, VORN_MAX_TEXT_LENGTH,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) { m.SetTitle(t.c_str()); },
     [](IMonitorObject& m, const std::string&) { return std::string(m.GetTitle()); }},
    {"SetTable", VORN_MAX_TEXT_LENGTH, VORN_MAX_TEXT_LENGTH,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) { m.SetTable(t.c_str()); },
     [](IMonitorObject& m, const std::string&) { return std::string(m.GetTable()); }},
    {"SetTagText", 63, 63,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) { m.SetTagText(t.c_str()); },
     [](IMonitorObject& m, const std::string&) { return std::string(m.GetTagText()); }},
    // The layer and scene setters copy the name whole.
    {"SetLayerName", VORN_MAX_TEXT_LENGTH, kWhole,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) { m.SetLayerName(0, t.c_str()); },
     [](IMonitorObject& m, const std::string&) { return std::string(m.GetLayerName(0)); }},
    {"FindOrAddLayer", VORN_MAX_TEXT_LENGTH, kWhole,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) {
         EXPECT_EQ(m.FindOrAddLayer(t.c_str()), 0) << "the index of a first layer";
     },
     [](IMonitorObject& m, const std::string&) { return std::string(m.GetLayerName(0)); }},
    {"AddScene", VORN_MAX_TEXT_LENGTH, kWhole,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) { m.AddScene(t.c_str()); },
     [](IMonitorObject& m, const std::string&) { return std::string(m.GetSceneName(0)); }},
    {"SetSceneName", VORN_MAX_TEXT_LENGTH, kWhole,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) {
         m.AddScene("Day");
         m.SetSceneName(0, t.c_str());
     },
     [](IMonitorObject& m, const std::string&) { return std::string(m.GetSceneName(0)); }},
    // A scene copies each layer name into a block of 64 bytes or more: whole at any length, and
    // found again by the layer of that name.
    {"AddSceneLayer", VORN_MAX_SCENE_LAYER_NAME_LENGTH, kWhole,
     [](IMonitorObject& m, hostkit::fakes::MemoryConfig&, const std::string& t) {
         m.AddScene("Day");
         m.FindOrAddLayer(t.c_str());
         m.AddSceneLayer(0, t.c_str());
     },
     [](IMonitorObject& m, const std::string& t) {
         const std::vector<std::pair<std::string, std::string>> saved = SavedScenes(m);
         const std::string listed = saved.size() == 1 ? saved[0].second : "<not one scene>";
         return m.SceneHasLayer(0, 0) ? listed : "<SceneHasLayer(0, 0) is false for " + t + ">";
     }},
    {"TitleKey", VORN_MAX_TEXT_LENGTH, 0,
     [](IMonitorObject&, hostkit::fakes::MemoryConfig& c, const std::string& t) { SetMonitor(c, VORN_KEY_TITLE, t); },
     nullptr},
    {"CompanyName", VORN_MAX_TEXT_LENGTH, 0,
     [](IMonitorObject&, hostkit::fakes::MemoryConfig& c, const std::string& t) {
         SetMonitor(c, VORN_KEY_TITLE, std::string("<") + VORN_COMPANY_PLACEHOLDER + ">");
         c.File().Set(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, t);
     },
     nullptr},
    {"TableKey", VORN_MAX_TEXT_LENGTH, 0,
     [](IMonitorObject&, hostkit::fakes::MemoryConfig& c, const std::string& t) { SetMonitor(c, VORN_KEY_TABLE, t); },
     nullptr},
    {"LayerKey", VORN_MAX_TEXT_LENGTH, 0,
     [](IMonitorObject&, hostkit::fakes::MemoryConfig& c, const std::string& t) {
         SetMonitor(c, VORN_KEY_LAYERS, "2");
         SetMonitor(c, "layer1", t);
     },
     nullptr},
    {"SceneKey", VORN_MAX_TEXT_LENGTH, 0,
     [](IMonitorObject&, hostkit::fakes::MemoryConfig& c, const std::string& t) {
         SetMonitor(c, VORN_KEY_LAYERS, "1");
         c.File().Set(VORN_SECTION_SCENES, t, "0");
     },
     nullptr},
    {"SceneList", VORN_MAX_SCENE_LAYER_NAME_LENGTH, 0,
     [](IMonitorObject&, hostkit::fakes::MemoryConfig& c, const std::string& t) {
         SetMonitor(c, VORN_KEY_LAYERS, "2");
         SetMonitor(c, "layer2", t);
         c.File().Set(VORN_SECTION_SCENES, "Day", t);
     },
     nullptr},
};

struct Mark {
    const char* name;
    const char* text;
};

// The characters put into the texts; "Plain" puts none.
const Mark kMarks[] = {
    {"Plain", ""},        {"Comma", ","},       {"Semicolon", ";"},    {"Equals", "="}, {"DoubleQuote", "\""},
    {"SingleQuote", "'"}, {"OpenBracket", "["}, {"CloseBracket", "]"}, {"Space", " "},  {"Tab", "\t"},
};

struct TextCase {
    const Route* route;
    const Mark* mark;
    // The text's length less the field's capacity: -1, 0 or 1.
    int offset;

    // Letters that change from one place to the next, so that a cut at another place shows; the
    // mark at the start, in the middle and as the last character the field keeps.
    std::string Text() const {
        const size_t length = static_cast<size_t>(static_cast<int>(route->capacity) + offset);
        std::string text;
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        if (*mark->text == '\0') return text;
        for (size_t at : {size_t(0), length / 2, route->capacity - 1}) {
            if (at < length) text[at] = *mark->text;
        }
        return text;
    }
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.route->name
         << (c.offset < 0    ? "_ShortOf"
             : c.offset == 0 ? "_At"
                             : "_Past")
         << c.route->capacity << "_" << c.mark->name;
}

std::vector<TextCase> AllTextCases() {
    std::vector<TextCase> all;
    for (const Route& route : kRoutes) {
        for (const Mark& mark : kMarks) {
            for (int offset : {-1, 0, 1}) all.push_back(TextCase{&route, &mark, offset});
        }
    }
    return all;
}

class RuleTexts : public cases::MonitorCase, public ::testing::WithParamInterface<TextCase> {};

TEST_P(RuleTexts, ReadBackAsTheFieldKeepsThem) {
    const Route& route = *GetParam().route;
    const std::string text = GetParam().Text();
    if (route.read) {
        route.give(*monitor, config, text);
        const std::string kept = route.kept == kWhole ? text : text.substr(0, route.kept);
        EXPECT_EQ(cases::rules::Printable(route.read(*monitor, text)), cases::rules::Printable(kept));
        return;
    }
    route.give(*monitor, config, text);
    Load();
    const ExpectedMonitor expected = cases::rules::ExpectedLoad(config);
    EXPECT_EQ(TakeSnapshot(*monitor), cases::rules::SnapshotOf(expected)) << "after Load";
    EXPECT_EQ(cases::rules::Printable(ChangeReportText(*monitor)),
              cases::rules::Printable(cases::rules::ExpectedReport(config, expected)))
        << "the change report after Load";
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleTexts, ::testing::ValuesIn(AllTextCases()),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return ::testing::PrintToString(info.param);
                         });

}  // namespace

VORN_CASE_GROUP(kRuleTexts, "rule-texts", 2, "RuleTexts");

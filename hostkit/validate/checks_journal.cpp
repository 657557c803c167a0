// Level 3: what the plug-in does with the controller library, as the checking controller sees
// it. The check's process runs from a copy of vornhost whose control\Kestrane.dll is the
// checking controller (HostFolder::kCheckingController), which writes every load and unload of
// the library and every image object made and destroyed into a journal (vorn/kestrane_journal.h):
// the check's state file, named to the library by the environment. Before each step the check
// writes the step's name into the same file, and after it reads what the library wrote during
// the step. The journal outlives the library, and the process: should the plug-in crash (after
// unloading the library too early, say), the parent reads the journal (JournalAfterDeath).
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "hostkit/validate/check_runner.h"
#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/raw_call.h"
#include "vorn/kestrane_journal.h"
#include "vorn/vocabulary.h"

namespace validate {

namespace {

// The word of the lines the check writes itself, before each step.
const char kStep[] = "step";
const int kImageParam = 1;

struct Event {
    // load, unload, create, destroy, or step.
    std::string word;
    // A step's name.
    std::string step;
    // create and destroy: the image object and its type.
    uintptr_t object = 0;
    int32_t type = 0;
    // create: the second argument of CreateObject.
    int32_t param = 0;
};

std::vector<Event> ParseJournal(const std::string& text) {
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        Event event;
        words >> event.word;
        std::string address;
        if (event.word == kStep) {
            std::getline(words >> std::ws, event.step);
        } else if (event.word == KESTRANE_JOURNAL_CREATE) {
            words >> event.type >> event.param >> address;
        } else if (event.word == KESTRANE_JOURNAL_DESTROY) {
            words >> address >> event.type;
        }
        event.object = static_cast<uintptr_t>(strtoull(address.c_str(), nullptr, 16));
        if (!event.word.empty()) events.push_back(event);
    }
    return events;
}

bool IsStep(const Event& event) { return event.word == kStep; }

std::string Hex(uintptr_t object) {
    char text[2 * sizeof(uintptr_t) + 3];
    snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(object));
    return text;
}

// The journal read as the history of the library and its image objects: each image object is
// named after the order it was made in ("image 1"), and the first event that breaks "the library
// stays loaded while an image object of it lives" is found.
class History {
public:
    explicit History(const std::vector<Event>& events) : events_(events) {
        for (size_t i = 0; i < events_.size(); ++i) Replay(i);
    }

    // What event `i` says, with its image object named: "create image 1", "unload".
    std::string Describe(size_t i) const {
        const Event& event = events_[i];
        if (event.word == KESTRANE_JOURNAL_CREATE) {
            std::string text = "create " + names_.at(i);
            if (event.type != VORN_TYPE_IMAGE) text += " of type " + std::to_string(event.type);
            return text;
        }
        if (event.word == KESTRANE_JOURNAL_DESTROY) {
            std::string text = "destroy " + names_.at(i);
            if (event.type != VORN_TYPE_IMAGE) text += " as type " + std::to_string(event.type);
            return text;
        }
        if (event.word == KESTRANE_JOURNAL_UNLOAD && livingAtUnload_.count(i) != 0) {
            return "unload while " + livingAtUnload_.at(i) + " lived";
        }
        return event.word;
    }

    // The whole journal, step by step: "QueryVornInterface(5) of monitor 1: load, create image 1;
    // Load: nothing; ...".
    std::string Text() const {
        std::string text;
        bool inStep = false;
        bool empty = true;
        for (size_t i = 0; i < events_.size(); ++i) {
            if (IsStep(events_[i])) {
                if (inStep && empty) text += "nothing";
                text += (text.empty() ? "" : "; ") + events_[i].step + ": ";
                inStep = true;
                empty = true;
                continue;
            }
            text += (empty ? "" : ", ") + Describe(i);
            empty = false;
        }
        if (inStep && empty) text += "nothing";
        return text.empty() ? "nothing" : text;
    }

    // The first event that unloads the library while an image object lives, or destroys one
    // that an earlier load of the library made (the library went in between); "" when none does.
    const std::string& OutliveProblem() const { return problem_; }

    // Whether the library is loaded after the last event.
    bool Loaded() const { return loaded_; }
    // The image objects that live after the last event, by address.
    const std::map<uintptr_t, std::string>& Living() const { return living_; }
    // The name of the image object that event `i` made or destroyed.
    const std::string& NameOf(size_t i) const { return names_.at(i); }

private:
    void Replay(size_t i) {
        const Event& event = events_[i];
        if (event.word == KESTRANE_JOURNAL_LOAD) {
            loaded_ = true;
            ++load_;
        } else if (event.word == KESTRANE_JOURNAL_UNLOAD) {
            loaded_ = false;
            if (!living_.empty()) {
                livingAtUnload_[i] = Names(living_);
                Note("the library was unloaded while " + livingAtUnload_[i] + " lived");
            }
        } else if (event.word == KESTRANE_JOURNAL_CREATE) {
            names_[i] = event.object != 0 ? "image " + std::to_string(++made_) : "no object (null)";
            if (event.object != 0) living_[event.object] = names_[i];
            if (event.object != 0) loadOf_[event.object] = load_;
        } else if (event.word == KESTRANE_JOURNAL_DESTROY) {
            auto found = living_.find(event.object);
            names_[i] = found != living_.end() ? found->second : UnknownName(event.object);
            if (found != living_.end() && loadOf_[event.object] != load_) {
                Note(found->second + " was destroyed by a later load of the library than the one that made it");
            }
            if (found != living_.end()) living_.erase(found);
        }
    }

    static std::string UnknownName(uintptr_t object) {
        return object == 0 ? "a null object" : "an object the library never made (" + Hex(object) + ")";
    }

    static std::string Names(const std::map<uintptr_t, std::string>& objects) {
        std::string text;
        for (const auto& entry : objects) text += (text.empty() ? "" : " and ") + entry.second;
        return text;
    }

    void Note(const std::string& problem) {
        if (problem_.empty()) problem_ = problem;
    }

    const std::vector<Event>& events_;
    std::map<size_t, std::string> names_;
    std::map<size_t, std::string> livingAtUnload_;
    std::map<uintptr_t, std::string> living_;
    std::map<uintptr_t, int> loadOf_;
    std::string problem_;
    bool loaded_ = false;
    int load_ = 0;
    int made_ = 0;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The check's side of the journal: names the file to the library before the first monitor
// loads it, writes each step's name, and reads the journal back.
class Journal {
public:
    explicit Journal(const CheckEnv& env) : path_(StateFileOf(env.resultFile)) {
        FILE* file = fopen(path_.c_str(), "wb");
        Expect(file != nullptr, "expected to make the journal file " + path_);
        fclose(file);
        Expect(SetEnvironmentVariableA(KESTRANE_JOURNAL_VARIABLE, path_.c_str()) != 0,
               std::string("expected to set the environment variable ") + KESTRANE_JOURNAL_VARIABLE);
    }

    // Notes that `step` begins, in the journal and as the breadcrumb; the events from here on
    // are the step's.
    void Step(const std::string& step) {
        Breadcrumb(step);
        FILE* file = fopen(path_.c_str(), "ab");
        Expect(file != nullptr, "expected to write the journal file " + path_);
        fputs((std::string(kStep) + " " + step + "\n").c_str(), file);
        fclose(file);
        events_ = ParseJournal(ReadFile(path_));
        stepStart_ = events_.size();
    }

    // Reads what the library wrote since the journal was last read.
    void Read() { events_ = ParseJournal(ReadFile(path_)); }

    const std::vector<Event>& Events() const { return events_; }
    // The indexes of the events of the current step (after Read).
    size_t StepStart() const { return stepStart_; }

private:
    std::string path_;
    std::vector<Event> events_;
    size_t stepStart_ = 0;
};

// The indexes of the step's events with `word`.
std::vector<size_t> StepEvents(const Journal& journal, const char* word) {
    std::vector<size_t> found;
    for (size_t i = journal.StepStart(); i < journal.Events().size(); ++i) {
        if (journal.Events()[i].word == word) found.push_back(i);
    }
    return found;
}

std::string Shows(const Journal& journal) { return "the journal shows: " + History(journal.Events()).Text(); }

// A monitor attached to `host` and loaded; `label` names it in the journal's steps.
void* CreateAndLoad(const CheckEnv& env, Journal& journal, Host& host, const std::string& label) {
    journal.Step("QueryVornInterface(5) of " + label);
    void* monitor = env.plugin.Create();
    host.Attach(monitor);
    journal.Step("Load of " + label);
    Slot<VBOOL>(monitor, MonitorSlot::Load, 0);
    return monitor;
}

void Kill(const CheckEnv& env, Journal& journal, void* monitor, const std::string& label) {
    journal.Step("KillInterface of " + label);
    env.plugin.Kill(monitor);
    journal.Read();
}

void WriteConfig(const CheckEnv& env, Host& host) {
    WriteSmallConfig(&host.store.File(0), WriteTableImage(env.scratchFolder));
}

}  // namespace

void CheckOneImagePerMonitor(const CheckEnv& env) {
    const std::string expected =
        "expected QueryVornInterface(5) to make one image object (type 4), which "
        "GetImageObject gives and KillInterface destroys, and Load and ReloadGraphics to "
        "make none, but ";
    Journal journal(env);
    Host host;
    WriteConfig(env, host);
    journal.Step("QueryVornInterface(5)");
    void* monitor = env.plugin.Create();
    journal.Read();
    const std::vector<size_t> made = StepEvents(journal, KESTRANE_JOURNAL_CREATE);
    Expect(made.size() == 1, expected + std::to_string(made.size()) + " were made; " + Shows(journal));
    const Event image = journal.Events()[made[0]];
    Expect(image.object != 0 && image.type == VORN_TYPE_IMAGE && image.param == kImageParam,
           expected + "it asked CreateObject(" + std::to_string(image.type) + ", " + std::to_string(image.param) +
               ") (expected (4, 1)); " + Shows(journal));
    host.Attach(monitor);
    const char* steps[] = {"Load", "ReloadGraphics", "ReloadGraphics again"};
    for (const char* step : steps) {
        journal.Step(step);
        if (step == steps[0]) {
            Slot<VBOOL>(monitor, MonitorSlot::Load, 0);
        } else {
            Slot<VBOOL>(monitor, MonitorSlot::ReloadGraphics);
        }
        journal.Read();
        const size_t more = StepEvents(journal, KESTRANE_JOURNAL_CREATE).size();
        Expect(more == 0, expected + std::string(step) + " made " + std::to_string(more) + "; " + Shows(journal));
    }
    journal.Step("GetImageObject");
    const uintptr_t handedOut = reinterpret_cast<uintptr_t>(Slot<void*>(monitor, MonitorSlot::GetImageObject));
    Expect(handedOut == image.object, expected + "GetImageObject gave " + Hex(handedOut) + " where image 1 is " +
                                          Hex(image.object) + "; " + Shows(journal));
    Kill(env, journal, monitor, "the monitor");
    const std::vector<size_t> destroyed = StepEvents(journal, KESTRANE_JOURNAL_DESTROY);
    const bool destroyedOnce = destroyed.size() == 1 && journal.Events()[destroyed[0]].object == image.object &&
                               journal.Events()[destroyed[0]].type == VORN_TYPE_IMAGE;
    Expect(destroyedOnce, expected + "KillInterface did not destroy it once as type 4; " + Shows(journal));
}

void CheckControllerOutlivesImages(const CheckEnv& env) {
    const std::string expected =
        "expected the controller library loaded until the last of its image objects was destroyed, but ";
    Journal journal(env);
    Host host;
    WriteConfig(env, host);
    void* first = CreateAndLoad(env, journal, host, "monitor 1");
    Host secondHost;
    WriteConfig(env, secondHost);
    void* second = CreateAndLoad(env, journal, secondHost, "monitor 2");
    // A monitor is killed only while the journal is sound: after an early unload the other
    // monitor's image object belongs to a library that is gone.
    for (auto [monitor, label] : {std::make_pair(first, "monitor 1"), std::make_pair(second, "monitor 2")}) {
        Kill(env, journal, monitor, label);
        const History history(journal.Events());
        Expect(history.OutliveProblem().empty(), expected + history.OutliveProblem() + "; " + Shows(journal));
    }
}

void CheckControllerUnloadedAfterLast(const CheckEnv& env) {
    const std::string expected =
        "expected the controller library unloaded once the last image object was destroyed, "
        "and loaded again for the next monitor, but ";
    Journal journal(env);
    Host host;
    WriteConfig(env, host);
    for (const char* label : {"the first monitor", "a monitor made after the first was killed"}) {
        void* monitor = CreateAndLoad(env, journal, host, label);
        Expect(History(journal.Events()).Loaded(), expected + "the library is not loaded; " + Shows(journal));
        Kill(env, journal, monitor, label);
        const History history(journal.Events());
        Expect(history.Living().empty(), expected + "an image object lives on; " + Shows(journal));
        Expect(!history.Loaded(), expected + "the library is still loaded; " + Shows(journal));
    }
}

std::string JournalAfterDeath(const CheckInfo&, const RunSettings&, const CheckResult& death) {
    const std::vector<Event> events = ParseJournal(death.state);
    const History history(events);
    std::string message = death.message + "; the controller's journal shows: " + history.Text();
    if (!history.OutliveProblem().empty()) message += " (" + history.OutliveProblem() + ")";
    return message;
}

}  // namespace validate

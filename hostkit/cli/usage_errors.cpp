#include "hostkit/cli/usage_errors.h"

#include <algorithm>
#include <sstream>

namespace hostkit::cli {

namespace {

const size_t kMostEdits = 2;

// The optimal string alignment distance: letters added, dropped, changed, or two swapped.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The deepest command that the parse reached.
const CLI::App* ParsedCommand(const CLI::App& app) {
    const CLI::App* command = &app;
    for (;;) {
        const std::vector<const CLI::App*> next =
            command->get_subcommands([](const CLI::App* sub) { return sub->parsed(); });
        if (next.empty()) return command;
        command = next.front();
    }
}

}  // namespace

std::string NearestWord(const std::string& word, const std::vector<std::string>& known) {
    std::string best;
    size_t bestDistance = kMostEdits + 1;
    for (const std::string& candidate : known) {
        const size_t distance = EditDistance(word, candidate);
        if (distance < bestDistance && distance * 2 < std::max(word.size(), candidate.size())) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::string DidYouMean(const std::string& word, const std::vector<std::string>& known) {
    const std::string nearest = NearestWord(word, known);
    return nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?";
}

std::vector<std::string> OptionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::App* level = &command; level != nullptr; level = level->get_parent()) {
        for (const CLI::Option* option : level->get_options()) {
            for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
            for (const std::string& name : option->get_snames()) names.push_back("-" + name);
        }
    }
    return names;
}

std::string UsageErrorText(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error) == nullptr) return error.what();
    const CLI::App* command = ParsedCommand(app);
    const std::vector<std::string> options = OptionNames(*command);
    const std::string where = command == &app ? "" : " of " + command->get_name();
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        word = word.substr(0, word.find('='));
        if (word.size() < 2 || word[0] != '-' || std::find(options.begin(), options.end(), word) != options.end())
            continue;
        return "unknown option '" + word + "'" + where + DidYouMean(word, options);
    }
    return error.what();
}

int PrintRequestedText(const CLI::App& app, const CLI::Error& request, TerminalSink& out, TerminalSink& err) {
    std::ostringstream outText;
    std::ostringstream errText;
    const int status = app.exit(request, outText, errText);
    out.Write(outText.str());
    err.Write(errText.str());
    return status;
}

}  // namespace hostkit::cli

/*
 * Supplies the INI texts and expected listings from which profile_cases_test.cpp makes one test
 * per entry. That test parses an entry's `text` with the store and compares the listing with
 * `store`, or with `profile` when `store` is null, then holds the reported differences against
 * `warning`. For a refused file it checks only that parsing fails and that the error contains the
 * words after "refused: ". A second test looks up each name in docs/configuration.md: an entry
 * with a non-null `store` needs a row there, and one without must have none.
 */
#include "tests/hostkit/ini/profile/profile_cases.h"

namespace vorn_tests {

// GoogleTest finds this overload through the namespace of ProfileCase, so the two must stay in the
// same one.
void PrintTo(const ProfileCase& profileCase, std::ostream* out) { *out << profileCase.name; }

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference, and a call made while another file's statics are being initialised still gets the
// full table.
const std::vector<ProfileCase>& ProfileCases() {
    // Names become GoogleTest parameter names, so they must be unique and hold only letters,
    // digits or underscores. A `store` listing that isn't a refusal needs a `warning`, or the test
    // fails. `text` is a C string and ends at its first NUL. A hex escape takes in every hex digit
    // after it, which is why the literal with "Stra\xDF" is split before its "e". In the expected
    // listings the backslash is doubled, because there \xE9 is four printed characters. Each
    // `text` must also come back byte for byte from IniText, unless it is refused.
    static const std::vector<ProfileCase> cases = {
        // Read alike: what the store refused before.
        {"CommentAfterHeader", "[monitor] ; the control room\ntitle = Rail\n[a]b] # c\nz = 1\n",
         "section monitor\n  line title=Rail\n  read title = Rail\nsection a]b\n  line z=1\n  read z = 1\n", nullptr,
         nullptr},
        {"CtrlZAtTheEnd", "[monitor]\r\ntitle = Rail\r\n\x1A",
         "section monitor\n  line title=Rail\n  read title = Rail\n", nullptr, nullptr},
        {"CtrlZEndsTheLastValue", "[monitor]\ntitle = Rail\x1A",
         "section monitor\n  line title=Rail\n  read title = Rail\n", nullptr, nullptr},
        // Read alike: what the grammar makes, one of each.
        {"BlanksAroundEqualsAndInsideBrackets", "[ monitor ]\n\ttitle\t=\t Rail \t\nlayers=2\n",
         "section monitor\n  line title=Rail\n  read title = Rail\n  line layers=2\n  read layers = 2\n", nullptr,
         nullptr},
        {"EqualsAndSemicolonInsideAValue", "[monitor]\ntitle = a=b ; c\nlayers =\n",
         "section monitor\n  line title=a=b ; c\n  read title = a=b ; c\n  line layers=\n  read layers = \n", nullptr,
         nullptr},
        {"RepeatedKeyInOtherLetters", "[scenes]\nDay = North\nDAY = South\n",
         "section scenes\n  line Day=North\n  read Day = North\n  line DAY=South\n  read DAY = North\n", nullptr,
         nullptr},
        {"BytesAbove127WithoutSignature",
         "[caf\xE9]\n\xC3\xBC = Stra\xDF"
         "e\xA0\n",
         "section caf\\xE9\n  line \\xC3\\xBC=Stra\\xDFe\\xA0\n  read \\xC3\\xBC = Stra\\xDFe\\xA0\n", nullptr,
         nullptr},
        {"RepeatedSectionWithoutKeys", "[scenes]\nDay = North\n[Scenes]\n# a note\nremember the lamps\n",
         "section scenes\n  line Day=North\n  read Day = North\nsection Scenes\n  line Day=North\n  read Day = North\n",
         nullptr, nullptr},
        // The deliberate differences, one per row of the table.
        {"QuotedValue", "[scenes]\nDay = \"North,East\"\nNight = 'Track'\nDawn = \"North,East\",South\n",
         "section scenes\n  line Day=\"North,East\"\n  read Day = North,East\n  line Night='Track'\n  read Night = "
         "Track\n"
         "  line Dawn=\"North,East\",South\n  read Dawn = \"North,East\",South\n",
         "section scenes\n  line Day=\"North,East\"\n  read Day = \"North,East\"\n  line Night='Track'\n"
         "  read Night = 'Track'\n  line Dawn=\"North,East\",South\n  read Dawn = \"North,East\",South\n",
         "'profile.ini' line 2: the value is between quotes"},
        {"LineWithoutEquals", "[monitor]\ntitle = Rail\nremember the lamps\n",
         "section monitor\n  line title=Rail\n  read title = Rail\n  line remember the lamps\n"
         "  read remember the lamps (none)\n",
         "section monitor\n  line title=Rail\n  read title = Rail\n", "'profile.ini' line 3: the line holds no '='"},
        {"HashComment", "[monitor]\n# title = Old\ntitle = Rail\n",
         "section monitor\n  line # title=Old\n  read # title = Old\n  line title=Rail\n  read title = Rail\n",
         "section monitor\n  line title=Rail\n  read title = Rail\n", "'profile.ini' line 2: '#' starts a comment"},
        {"RepeatedSection", "[scenes]\nDay = North\n[other]\nx = 1\n[Scenes]\nNight = South\n",
         "section scenes\n  line Day=North\n  read Day = North\nsection other\n  line x=1\n  read x = 1\n"
         "section Scenes\n  line Day=North\n  read Day = North\n",
         "section scenes\n  line Day=North\n  read Day = North\n  line Night=South\n  read Night = South\n"
         "section other\n  line x=1\n  read x = 1\nsection Scenes\n  line Day=North\n  read Day = North\n"
         "  line Night=South\n  read Night = South\n",
         "'profile.ini' line 5: section [Scenes] occurs again (first at line 1): vornhost reads its keys too"},
        {"CarriageReturnInsideALine", "[monitor]\ntitle = Rail\rlayers = 2\n",
         "section monitor\n  line title=Rail\n  read title = Rail\n  line layers=2\n  read layers = 2\n",
         "section monitor\n  line title=Rail\\x0Dlayers = 2\n  read title = Rail\\x0Dlayers = 2\n",
         "'profile.ini' line 2: a carriage return inside the line"},
        {"SignatureWithBytesAbove127", "\xEF\xBB\xBF[monitor]\ntitle = Caf\xC3\xA9\n",
         "section monitor\n  line title=Caf\\xE9\n  read title = Caf\\xE9\n",
         "section monitor\n  line title=Caf\\xC3\\xA9\n  read title = Caf\\xC3\\xA9\n",
         "'profile.ini' line 2: the file starts with a UTF-8 signature"},
        {"KeyBeforeTheFirstSection", "title = Rail\n[monitor]\nlayers = 2\n",
         "section monitor\n  line layers=2\n  read layers = 2\n",
         "refused: line 1: key = value before the first [section]", nullptr},
        {"EmptyKey", "[monitor]\n= Rail\n", "section monitor\n  line =Rail\n  read  = Rail\n",
         "refused: line 2: expected [section] or key = value", nullptr},
        {"UnclosedHeader", "[monitor]\n[scenes\nDay = North\n",
         "section monitor\n  line [scenes\n  read [scenes (none)\n  line Day=North\n  read Day = North\n",
         "refused: line 2: a section header must be [name]", nullptr},
        {"CarriageReturnLineEnds", "[monitor]\rtitle = Rail\r",
         "section monitor\n  line title=Rail\n  read title = Rail\n",
         "refused: line 1: its lines end with a carriage return alone", nullptr},
    };
    return cases;
}

}  // namespace vorn_tests

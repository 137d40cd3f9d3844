/*
 * Feeds short sources to the table and text parsers and compares the exact output or the error
 * message. Tables are expanded from rows, defaults and curves into plain JSON; texts are parsed by
 * language, then merged with English as the fallback. The last test compares translations with the
 * English lines.
 */
#include <gmock/gmock.h>

#include "tools/content/TableSource.h"
#include "tools/content/TextSource.h"

namespace tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableSource, ExpandsRowsDefaultsAndCurvesInOrder) {
    // Room 9 has Max 3, so Cost has three levels: the given 0, then 100, then 100 * 1.53 = 153,
    // rounded to the nearest 5 as 155. Room 2 copies room 9 but sets Max to 2, so its curve is
    // worked out anew and stops at 100. Its icon likewise takes its own ID.
    const auto table = ExpandTable(R"({ // a comment
        "Rooms": {"$key": "ID", "$defaults": {"Max": 3, "Icon": "room_{ID}"}, "$rows": [
            {"ID": 9, "Cost": {"$levels": "Max", "first": [0], "from": 100, "times": 1.53, "round": 5}},
            {"ID": 2, "$like": 9, "Max": 2, "Mods": {"$levels": 2, "each": "m{ID}_{n}"}}]},
        "List": {"$rows": [{"Time": {"$levels": 3, "from": 0.1, "plus": 0.1, "round": 0.1}}]}})",
                                   "t.json");
    // Compared as text, so the order of keys counts too: defaults come first, then the row's own.
    // Rounding Time to 0.1 keeps floating-point dust out of the third value.
    EXPECT_EQ(table.dump(), R"({"Rooms":{"9":{"Max":3,"Icon":"room_9","ID":9,"Cost":[0,100,155]},)"
                            R"("2":{"Max":2,"Icon":"room_2","ID":2,"Cost":[0,100],"Mods":["m2_1","m2_2"]}},)"
                            R"("List":[{"Time":[0.1,0.2,0.3]}]})");
}

TEST(TableSource, ErrorsNameTheFileAndRow) {
    // A row with a key is named by that key, here 4; one without is named by its position counted
    // from 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"R": {"$key": "ID", "$rows": [{"ID": 4}, {"ID": 4}]}})", "t.json: row 4: the key is used twice"},
        {R"({"R": {"$rows": [{}, {"A": {"$levels": 2, "form": 1}}]}})", "t.json: row 2: \"form\" is not one of"},
        {R"({"R": {"$row": []}})", "t.json: \"$row\" is out of place"},
        {"{\n,}", "line 2"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ExpandTable(text, "t.json"); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST(TextSource, EnglishStandsInForMissingLines) {
    // The doubled backslashes reach the parser as escapes, while the \r\n is a real line end that
    // must leave no trace. A # opens a comment only in the first line here; inside text 2 it is
    // kept. The \s preserves a space at the end of a line.
    const auto rows = MergeTexts({{"English", ParseTexts("# title\n1 One\\nline\r\n\n2 Two #2\\s\n", "e")},
                                  {"German", ParseTexts("1 Eins", "g")}})["LanguageInfoMap"];
    EXPECT_EQ(rows["1"]["English"], "One\nline");
    EXPECT_EQ(rows["1"]["German"], "Eins");
    EXPECT_EQ(rows["2"]["German"], "Two #2 ");
}

TEST(TextSource, RefusesMistakes) {
    const auto fails = [](const char* message) { return ThrowsMessage<std::exception>(HasSubstr(message)); };
    // The line reported is that of the second definition, not the first.
    EXPECT_THAT([] { ParseTexts("1 a\n1 b", "e.txt"); }, fails("e.txt:2: text 1 is already defined"));
    EXPECT_THAT([] { ParseTexts("Hello", "e.txt"); }, fails("e.txt:1"));
    EXPECT_THAT([] { MergeTexts({{"German", {{7, "x"}}}}); }, fails("text 7 has no English line"));
    EXPECT_THAT([] { MergeTexts({{"Dutch", {}}}); }, fails("the languages are"));
}

TEST(TextSource, EveryLanguageKeepsEveryTextAndItsMarkup) {
    std::map<std::string, Texts> byLanguage;
    // Every language starts out with the English lines, so only the changes below can cause
    // problems.
    for (const std::string_view language : Languages) {
        byLanguage[std::string(language)] = {{1, "Hello"}, {2, "{1} of {0}"}, {3, "A <color=#E07B00>gem</color>"}};
    }
    // German swaps the order of its placeholders and must still pass, because a translation may
    // need another word order.
    byLanguage["German"] = {{1, "Hallo"}, {2, "{0}: {1}"}, {3, "Ein <color=#E07B00>Edelstein</color>"}};
    // One mistake in each line: only a blank, {1} twice in place of {0}, and the colour tags lost.
    byLanguage["French"] = {{1, " "}, {2, "{1} sur {1}"}, {3, "Une gemme"}};
    byLanguage["Italian"].erase(2);
    byLanguage.erase("Korean");
    // ElementsAre fixes the order as well. Korean is expected before Italian, so the report does
    // not follow the map's alphabetical order.
    EXPECT_THAT(TranslationProblems(byLanguage),
                ElementsAre("content/texts/French.txt, text 1: is blank",
                            "content/texts/French.txt, text 2: has {1} {1} where English has {0} {1}",
                            "content/texts/French.txt, text 3: has none where English has </color> <color=#E07B00>",
                            "content/texts/Korean.txt: there is no such file",
                            "content/texts/Italian.txt, text 2: has no line"));
}

}  // namespace
}  // namespace tools

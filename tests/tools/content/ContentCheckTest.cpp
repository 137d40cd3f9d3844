/*
 * Runs the content check over the source folder and the content folder of the running application.
 * One test wants no problems at all; the other plants a broken template in the shared catalog and
 * wants it reported.
 */
#include "tools/content/ContentCheck.h"

#include "platform/assets/Catalog.h"
#include "tests/support/PlatformTest.h"

namespace tools {
namespace {

using namespace platform;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class ContentCheckTest : public PlatformTest {
protected:
    static std::vector<std::string> Problems() {
        return ContentCheck::Run({"content", Application::Env().contentFolder});
    }
};

TEST_F(ContentCheckTest, TheContentKeepsEveryRule) {
    const auto problems = Problems();
    // Joined into the message, so that one failing run shows every problem and not just a count.
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

TEST_F(ContentCheckTest, NamesWhereAMistakeIs) {
    // The one element holds two mistakes: a text number that does not exist, and no Target. The
    // first is reported by the template's address, the second by file and line, which is 2 because
    // the literal starts with the Content line.
    Assets::GetCatalog().AddXml(R"(<Content>
        <Template address="Test/Unbound"><LanguageText Serial="987654"/></Template>
    </Content>)",
                                "broken.xml");
    EXPECT_THAT(Problems(), AllOf(Contains("Test/Unbound: there is no text 987654"),
                                  Contains(AllOf(HasSubstr("broken.xml:2"), HasSubstr("Target")))));
}

}  // namespace
}  // namespace tools

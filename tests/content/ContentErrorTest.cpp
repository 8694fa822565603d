// A content error stays one readable line however long the names in the broken file are.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/ContentError.h"

namespace {

using Quillo::Content::ContentError;

TEST(ContentErrorTest, HugeNamesAreCutShortAndTheRestOfTheLineStays) {
    const std::string huge(100'000, 'q');
    const ContentError unknownForm("forms.json", "startForms[2]", "unknown form \"" + huge + "\" (known: Cube, Cone)");
    // The long name sits in the entry here and in the fault above, because both parts of the line
    // have to be cut.
    const ContentError unknownMember("levels.json", "levels[0]." + huge, "is not a known member");
    // The count covers the whole run that was cut: "levels[0]." adds 10 characters to the 100000,
    // which gives 100010.
    for (const auto& [error, cut] : {std::pair{&unknownForm, "qqq... (100000 characters)\" (known"},
                                     std::pair{&unknownMember, "qqq... (100010 characters): is not"}}) {
        const std::string line = error->what();
        EXPECT_LT(line.size(), 300u) << line.substr(0, 400);
        EXPECT_NE(line.find(cut), std::string::npos) << line;
    }
    // These 44 characters end right after the third q, so everything before the cut is intact.
    EXPECT_EQ(std::string(unknownForm.what()).substr(0, 44), "forms.json: startForms[2]: unknown form \"qqq");

    // Names of ordinary length pass through unchanged.
    const ContentError plain("forms.json", "startForms[2]", "unknown form \"Cubee\" (known: Cube, Cone)");
    EXPECT_STREQ(plain.what(), "forms.json: startForms[2]: unknown form \"Cubee\" (known: Cube, Cone)");
}

}  // namespace

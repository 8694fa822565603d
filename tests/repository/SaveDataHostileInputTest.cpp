// Damaged save files, cut off or with changed bytes: the loader takes them or sets them aside, never more.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "repository/SaveDataJson.h"
#include "repository/SaveFileFixture.h"
#include "repository/ScopedTimeZone.h"

namespace Quillo::Tests {
namespace {

using Repository::DailyMissionModelList;
using Repository::InternalFormsList;
using Repository::SaveDataJson;
using ::testing::SizeIs;
using namespace std::string_literals;

class SaveDataHostileInput : public SaveFileFixture {
protected:
    SaveDataHostileInput() : _zone("EST5EDT,M3.2.0,M11.1.0") {}

    // The text of a save with every kind of member.
    std::string ValidText() {
        auto store = Load();
        store.SetLevel(21);
        store.SetExperience(350);
        store.SetRecordPoints(143);
        store.SetAttemptNumber(77);
        store.SetDailyMissionModels(std::make_shared<DailyMissionModelList>(DailyMissionModelList{
            Mission(Forms::InternalForms::Hourglass, 12, 30, "Pass 30 <form>HOURGLASS</form> walls"),
            Mission(Forms::InternalForms::Spiral, 28, 28, "Pass 28 <form>SPIRAL</form> walls",
                    Utc(2024, 11, 3, 6, 15, 42, 1'234'500)),
        }));
        store.SetPickedInternalForms(std::make_shared<InternalFormsList>(
            InternalFormsList{Forms::InternalForms::Cube, Forms::InternalForms::Eight, Forms::InternalForms::X,
                              Forms::InternalForms::W, Forms::InternalForms::Blob, Forms::InternalForms::Star}));
        EXPECT_TRUE(store.SaveInFile());
        std::string text = dir.Read("data.dat");
        dir.Clear();
        return text;
    }

    enum class Outcome { Loaded, NoObject, SetAside };

    // Loads text as data.dat and checks what the loader may do with it.
    Outcome LoadDamaged(const std::string& text) {
        dir.Clear();
        log.clear();
        dir.Write("data.dat", text);
        const auto store = Load();
        const auto copies = BrokenCopies();
        if (!copies.empty()) {
            EXPECT_THAT(copies, SizeIs(1));
            EXPECT_EQ(dir.Read(copies[0]), text) << "the damaged file was not kept as it was";
            EXPECT_FALSE(dir.Exists("data.dat"));
            EXPECT_EQ(store.Level(), 0);
            EXPECT_EQ(store.DailyMissionModels(), nullptr);
            EXPECT_THAT(log, SizeIs(1));
            return Outcome::SetAside;
        }
        EXPECT_EQ(dir.Read("data.dat"), text) << "a file that loaded was changed";
        // Only an unreadable mission date is told of, in one line, whatever their number.
        SaveDataJson::ReadNotes notes;
        const auto record = SaveDataJson::Read(text, &notes);
        EXPECT_THAT(log, SizeIs(notes.unreadableDates > 0 ? 1 : 0));
        // Whatever the loader took, the writer writes back as a file that reads the same.
        if (!record) return Outcome::NoObject;
        const std::string written = SaveDataJson::Write(*record);
        const auto reread = SaveDataJson::Read(written);
        EXPECT_TRUE(reread && SaveDataJson::Write(*reread) == written) << text;
        return Outcome::Loaded;
    }

private:
    ScopedTimeZone _zone;
};

TEST_F(SaveDataHostileInput, EveryCutOffFileIsSetAside) {
    const std::string valid = ValidText();
    ASSERT_EQ(valid.back(), '\n');
    EXPECT_EQ(LoadDamaged(""), Outcome::NoObject);
    for (std::size_t length = 1; length + 1 < valid.size(); ++length) {
        ASSERT_EQ(LoadDamaged(valid.substr(0, length)), Outcome::SetAside) << valid.substr(0, length);
    }
    // Only the final line feed missing: still the whole object.
    EXPECT_EQ(LoadDamaged(valid.substr(0, valid.size() - 1)), Outcome::Loaded);
    EXPECT_EQ(Load().Level(), 21);
}

TEST_F(SaveDataHostileInput, ChangedBytesLoadOrAreSetAsideWithoutCrashing) {
    const std::string valid = ValidText();
    // Bytes that keep much of the text parseable, so the variants reach deep into the reader.
    const std::string telling = "0123456789-+.eE:,\"{}[]nultrfZT \\\x00\xFF\xC3\xA9\xEF\xBB\xBF"s;
    std::mt19937 random(8675309);
    int loaded = 0, setAside = 0;
    for (int variant = 0; variant < 3000; ++variant) {
        std::string text = valid;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes && !text.empty(); ++c) {
            const std::size_t at = random() % text.size();
            const char byte = random() % 2 ? telling[random() % telling.size()] : static_cast<char>(random() % 256);
            switch (random() % 3) {
                case 0: text[at] = byte; break;
                case 1: text.insert(at, 1, byte); break;
                default: text.erase(at, 1); break;
            }
        }
        const Outcome outcome = LoadDamaged(text);
        if (HasFailure()) {
            ADD_FAILURE() << "variant " << variant << ": " << text;
            break;
        }
        (outcome == Outcome::SetAside ? setAside : loaded) += 1;
    }
    // Both ways were taken, so the variants tested the reader and not only the parser's first byte.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(setAside, 100);
}

}  // namespace
}  // namespace Quillo::Tests

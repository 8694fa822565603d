// Pins the check of required references: one warning per reference that reads as none when the owner
// wakes, naming the component's class, its object and the reference; nothing for one that is set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/CapturedLog.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"

using namespace Quillo::Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float Frame = 1.0f / 60.0f;

class Plain : public Component {};

// Requires one reference to an object and a list of components; a hook sets them before Awake.
class NeedsRefs : public Component {
public:
    Ref<GameObject> target;
    std::vector<Ref<Component>> list;
    const int* table = nullptr;

protected:
    void Awake() override {
        RequireRef(*this, target, "target");
        RequireRefs(*this, list, "list");
        RequireRef(*this, table, "table");
    }
};

struct WiringCase {
    const char* name;
    // Wires the component within the loading scene; the object to point at is given.
    std::function<void(NeedsRefs&, GameObject& other)> wire;
    std::vector<std::string> warnings;
};
void PrintTo(const WiringCase& c, std::ostream* out) { *out << c.name; }

constexpr int Table = 1;
const std::vector<std::string> NoWarnings;

class RequiredRefTest : public ::testing::TestWithParam<WiringCase> {};

TEST_P(RequiredRefTest, WarnsOncePerReferenceThatReadsAsNoneAtAwake) {
    const WiringCase& c = GetParam();
    const QuilloTest::CapturedLog log;
    Scene scene;
    NeedsRefs* needs = nullptr;
    scene.Load([&](Scene& s) {
        GameObject& other = s.CreateObject("Other");
        needs = &s.CreateObject("Holder").AddComponent<NeedsRefs>();
        c.wire(*needs, other);
    });
    scene.Tick(Frame);
    // Awake is once: showing the object again says nothing more.
    needs->GetGameObject().SetActive(false);
    needs->GetGameObject().SetActive(true);
    scene.Tick(Frame);
    EXPECT_EQ(log.lines, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Wiring, RequiredRefTest,
    ::testing::Values(
        WiringCase{"AllSet",
                   [](NeedsRefs& n, GameObject& other) {
                       n.target = &other;
                       n.list = {&n, &n};
                       n.table = &Table;
                   },
                   NoWarnings},
        WiringCase{"NothingSet",
                   [](NeedsRefs&, GameObject&) {},
                   {"NeedsRefs on 'Holder': missing reference target", "NeedsRefs on 'Holder': missing reference list",
                    "NeedsRefs on 'Holder': missing reference table"}},
        // A target already gone when the owner wakes (here with the scene it lived in) reads as none, as a
        // forgotten wire does; so does an entry of the list.
        WiringCase{
            "TargetsGone",
            [](NeedsRefs& n, GameObject&) {
                Scene old;
                old.Load([&](Scene& s) {
                    n.target = &s.CreateObject("Old");
                    n.list = {&n, &n.target->AddComponent<Plain>()};
                });
                n.table = &Table;
            },
            {"NeedsRefs on 'Holder': missing reference target", "NeedsRefs on 'Holder': missing reference list[1]"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RequiredRefOwnerTest, AnOwnerThatIsNoComponentIsNamedByItsClassName) {
    const QuilloTest::CapturedLog log;
    const Ref<GameObject> none;
    EXPECT_FALSE(RequireRef("CommonWallEventsHandler", none, "sessionPointsCounter"));
    EXPECT_THAT(log.lines, ElementsAre("CommonWallEventsHandler: missing reference sessionPointsCounter"));
}

}  // namespace

// Making the run's form set: drawn from the picks, given by the player, or changed one form at a time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "forms/InternalFormsChanger.h"
#include "forms/SessionFormsSettings.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;
using Set = std::vector<InternalForms>;

struct InternalFormsChangerTest : ::testing::Test {
    Engine::Scene scene;
    Configurations::SessionFormsSettings* forms = nullptr;
    Forms::InternalFormsChanger* changer = nullptr;
    int announced = 0;

    InternalFormsChangerTest() {
        scene.Load([this](Engine::Scene& s) {
            forms = &s.CreateObject("Forms").AddComponent<Configurations::SessionFormsSettings>();
            Forms::InternalFormsChanger::Settings settings;
            settings.sessionFormsSettings = forms;
            changer = &s.CreateObject("Changer").AddComponent<Forms::InternalFormsChanger>(settings);
        });
        forms->OnChangeForms.Subscribe([this] { ++announced; });
    }
};

TEST_F(InternalFormsChangerTest, ChangeOne) {
    struct Case {
        Set before;
        InternalForms oldForm, newForm;
        Set after;
    };
    const Case cases[] = {
        // A set below the set size grows and keeps the old form.
        {{InternalForms::Cube, InternalForms::Cone},
         InternalForms::Cube,
         InternalForms::Torus,
         {InternalForms::Cube, InternalForms::Cone, InternalForms::Torus}},
        // A full set swaps the first occurrence only.
        {{InternalForms::Cube, InternalForms::Cone, InternalForms::Cone, InternalForms::Torus},
         InternalForms::Cone,
         InternalForms::Star,
         {InternalForms::Cube, InternalForms::Star, InternalForms::Cone, InternalForms::Torus}},
        // A full set without the old form stays as it was, and is still given again.
        {{InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere, InternalForms::Torus},
         InternalForms::Star,
         InternalForms::H,
         {InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere, InternalForms::Torus}},
    };
    for (const Case& c : cases) {
        changer->InitializeAll(c.before);
        const int before = announced;
        changer->ChangeOne(c.oldForm, c.newForm);
        EXPECT_EQ(forms->FormTypes(), c.after);
        EXPECT_EQ(forms->FormsCount(), static_cast<int>(c.after.size()));
        EXPECT_EQ(announced, before + 1);
    }
}

TEST_F(InternalFormsChangerTest, PlayersChoiceBecomesTheSet) {
    changer->InitializeAll(Set{InternalForms::H, InternalForms::W});
    EXPECT_EQ(forms->FormTypes(), (Set{InternalForms::H, InternalForms::W}));
    EXPECT_EQ(announced, 1);
}

}  // namespace

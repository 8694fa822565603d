// The run's form buttons show the form's picture over a small name when it has one, and the name alone when not.
#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "forms/InternalFormData.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "scene/UiTemplates.h"
#include "ui/common/PointerDownButton.h"
#include "ui/gameplay/SessionFormButtonContainer.h"
#include "ui/switchform/SwitchFormItem.h"

namespace {

using namespace Quillo;

struct ButtonFace {
    const Engine::Ui::Image* picture = nullptr;
    const Engine::Ui::Text* caption = nullptr;
};

ButtonFace FaceOf(const UI::Common::PointerDownButton& button) {
    ButtonFace face;
    for (const auto* image : button.GetGameObject().GetComponentsInChildren<Engine::Ui::Image>(true))
        if (&image->GetGameObject() != &button.GetGameObject()) face.picture = image;
    const auto captions = button.GetGameObject().GetComponentsInChildren<Engine::Ui::Text>(true);
    if (!captions.empty()) face.caption = captions.front();
    return face;
}

std::shared_ptr<const Engine::Texture> Picture() {
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = texture->height = 2;
    texture->rgba.assign(16, 255);
    return texture;
}

TEST(FormButtonPicturesTest, ButtonsShowThePictureWhenTheFormHasOneAndTheNameAlways) {
    for (const bool withPictures : {false, true}) {
        SCOPED_TRACE(withPictures ? "pictures" : "headless");
        TestSaveStore save;
        auto content = Content::LoadContent(QUILLO_CONTENT_DIR);
        const auto picture = Picture();
        if (withPictures)
            for (auto& record : content.Forms.StartForms) record.SetIcon(picture);
        SceneSetup::SceneAssets assets(std::move(content));
        SceneSetup::GameRunner runner(assets, save.Options(), 5);
        runner.Load();
        runner.StartRun();
        const auto* panel = runner.GetScene().FindAll<UI::Gameplay::SessionFormButtonContainer>().front();
        const auto* formData = runner.GetScene().FindAll<Forms::InternalFormData>().front();
        const auto buttons = panel->Elements();
        ASSERT_FALSE(buttons.empty());
        bool anyStartForm = false;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const auto& model = formData->Get(panel->ElementForms()[i]);
            const ButtonFace face = FaceOf(*buttons[i]);
            ASSERT_NE(face.caption, nullptr);
            ASSERT_NE(face.picture, nullptr);
            EXPECT_EQ(face.caption->GetText(), model.Name());
            const bool shown = model.Icon() != nullptr;
            anyStartForm = anyStartForm || shown;
            EXPECT_EQ(face.picture->GetGameObject().ActiveSelf(), shown) << model.Name();
            if (shown) {
                EXPECT_EQ(face.picture->Sprite(), picture);
            }
            // Under a picture the name moves to a strip along the bottom; alone it fills the button.
            const auto* rect = face.caption->GetComponent<Engine::Ui::RectTransform>();
            EXPECT_EQ(rect->AnchorMax().y, shown ? 0.0f : 1.0f);
        }
        EXPECT_EQ(anyStartForm, withPictures) << "the run's set has start forms";
    }
}

TEST(FormButtonPicturesTest, ChoiceItemsShowThe3DPictureInTheFigureColourOverTheName) {
    Engine::Scene scene;
    const auto itemTemplate = SceneSetup::MakeSwitchFormItemTemplate();
    const glm::vec4 figureColor{0.9f, 0.7f, 0.1f, 1.0f};
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "picture" : "name only");
        Forms::InternalFormModel model(Forms::InternalForms::Torus, "Torus");
        if (withPicture) model.SetIcon3D(Picture());
        auto& item = scene.Instantiate(itemTemplate, nullptr, glm::vec3(0.0f));
        item.Initialize(model, figureColor);
        const Engine::Ui::Image* picture = nullptr;
        for (const auto* image : item.GetGameObject().GetComponentsInChildren<Engine::Ui::Image>(true))
            if (image->GetGameObject().Name() == "Picture") picture = image;
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetGameObject().ActiveSelf(), withPicture);
        if (withPicture) {
            EXPECT_EQ(picture->Sprite(), model.Icon3D());
            EXPECT_EQ(picture->Color(), figureColor);
        }
        const auto* caption = item.GetGameObject().GetComponentsInChildren<Engine::Ui::Text>(true).front();
        EXPECT_EQ(caption->GetText(), "Torus");
        EXPECT_EQ(caption->GetComponent<Engine::Ui::RectTransform>()->AnchorMax().y, withPicture ? 0.0f : 1.0f);
    }
}

}  // namespace

// The run's form buttons show the form's picture over a small name when it has one, and the name alone when not.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/ContentLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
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

// Checks what a form's button and choice item show with and without a picture, and whether the
// form names fit in them. FaceOf gathers a button's picture and caption, and Picture makes a small
// texture to stand for an icon. The tests that use the whole scene set icons on the content
// records first, then move the content into the assets and start a runner from them. The choice
// item test needs only a bare scene and the item template. FitsItsRectangle measures a caption
// against its current rectangle, so the canvas has to be laid out before it is called.
struct ButtonFace {
    const Engine::Ui::Image* picture = nullptr;
    const Engine::Ui::Text* caption = nullptr;
};

// A child that is not found leaves its pointer null, so callers check the pointer before using it.
ButtonFace FaceOf(const UI::Common::PointerDownButton& button) {
    ButtonFace face;
    if (const auto* picture = button.GetGameObject().FindChild("Picture"))
        face.picture = picture->GetComponent<Engine::Ui::Image>();
    if (const auto* caption = button.GetGameObject().FindChild("Caption"))
        face.caption = caption->GetComponent<Engine::Ui::Text>();
    return face;
}

// Two by two pixels at four bytes each make the 16 bytes filled here.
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
        // One shared texture serves every record, so the sprite check further down can compare
        // pointers instead of pixels.
        const auto picture = Picture();
        if (withPictures)
            for (auto& record : content.Forms.StartForms) record.SetIcon(picture);
        // The icons must be set before this move, since the content is handed over to the assets
        // here.
        SceneSetup::SceneAssets assets(std::move(content));
        SceneSetup::GameRunner runner(assets, save.Options(), 5);
        runner.Load();
        runner.StartRun();
        const auto* panel = runner.GetScene().FindAll<UI::Gameplay::SessionFormButtonContainer>().front();
        const auto* formData = runner.GetScene().FindAll<Forms::InternalFormData>().front();
        const auto buttons = panel->Elements();
        ASSERT_FALSE(buttons.empty());
        // Only the start forms were given an icon, so with pictures on some buttons may still show
        // the name alone. This flag records whether at least one button had a picture. The last
        // check needs that to be true in the picture pass and false in the other, so the picture
        // branch cannot go untested unnoticed.
        bool anyStartForm = false;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Button i belongs to form i: the panel's elements and its element forms are read as
            // parallel lists.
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
        // Each pass instantiates a new item, so the picture pass does not start from what the
        // name-only pass left behind.
        auto& item = scene.Instantiate(itemTemplate, nullptr, glm::vec3(0.0f));
        item.Initialize(model, figureColor);
        const Engine::Ui::Image* picture = nullptr;
        // The item may hold other images too, so the picture is told apart by its object's name.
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

// Whether a label's words all stand whole inside its rectangle as it is laid out now.
::testing::AssertionResult FitsItsRectangle(const Engine::Ui::Text& text) {
    // The rectangle is read as it stands, so a caption changed since the last layout would be
    // measured against an old size.
    const glm::vec2 size = text.GetComponent<Engine::Ui::RectTransform>()->CanvasRect().Size();
    const auto& layout = text.LayoutFor(size);
    // Taking the largest width dereferences the result of the search, so the layout must have at
    // least one line.
    const float widest = *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
    const float height = static_cast<float>(layout.lineWidths.size()) * layout.lineHeight;
    // A word broken across lines fails even when the resulting lines would fit, because the name
    // has to be readable whole.
    if (layout.brokeInsideWord) return ::testing::AssertionFailure() << "a word is cut in " << text.GetText();
    // Half a unit of slack absorbs rounding: in a rectangle 100 wide, a line of 100.4 passes and
    // one of 100.6 fails. Fewer visible lines than laid-out lines means that part of the text is
    // not shown, which fails whatever the measured size.
    if (widest > size.x + 0.5f || height > size.y + 0.5f || layout.visibleLines < int(layout.lineWidths.size()))
        return ::testing::AssertionFailure() << text.GetText() << ": " << widest << " x " << height << " in " << size.x
                                             << " x " << size.y << " at size " << layout.fontSize;
    return ::testing::AssertionSuccess();
}

TEST(FormButtonPicturesTest, EveryFormNameFitsItsButtonAndChoiceItemWholeAtEveryWindowShape) {
    for (const bool withPictures : {false, true}) {
        SCOPED_TRACE(withPictures ? "pictures" : "names only");
        TestSaveStore save;
        auto content = Content::LoadContent(QUILLO_CONTENT_DIR);
        const auto picture = Picture();
        std::vector<Forms::InternalForms> forms;
        // The records are reached through pointers into the content, so the icons set here land in
        // it. The form values are copied out now because those pointers are not to be used once
        // the content has been moved.
        for (auto* record : SceneSetup::GameRunner::FormRecords(content)) {
            forms.push_back(record->InternalForm());
            if (withPictures) {
                record->SetIcon(picture);
                record->SetIcon3D(picture);
            }
        }
        SceneSetup::SceneAssets assets(std::move(content));
        SceneSetup::GameRunner runner(assets, save.Options(), 5);
        runner.Load();
        runner.StartRun();
        auto& scene = runner.GetScene();
        auto* panel = scene.FindAll<UI::Gameplay::SessionFormButtonContainer>().front();
        const auto* formData = scene.FindAll<Forms::InternalFormData>().front();
        auto* canvas = scene.FindAll<Engine::Ui::Canvas>().front();
        // The choice item is created straight under the canvas object, so it can be measured
        // without bringing up the screen that normally offers it.
        auto& item = *scene.Instantiate(assets.SwitchFormItemTemplate(), canvas->GetGameObject())
                          .GetComponent<UI::SwitchForm::SwitchFormItem>();
        // The first two windows have the same 9:16 shape at different sizes, and the third is a
        // wide 16:9 one.
        for (const glm::vec2 window : {glm::vec2(540, 960), glm::vec2(1080, 1920), glm::vec2(1280, 720)}) {
            scene.Input().SetScreenSize(window);
            // The forms go through the panel four at a time, and the minimum shortens the last
            // group. Ten forms would give the ranges 0 to 4, 4 to 8 and 8 to 10.
            for (std::size_t first = 0; first < forms.size(); first += 4) {
                const std::vector<Forms::InternalForms> four(
                    forms.begin() + static_cast<std::ptrdiff_t>(first),
                    forms.begin() + static_cast<std::ptrdiff_t>(std::min(first + 4, forms.size())));
                panel->InitializePanel(four);
                runner.Tick();
                // The names were just replaced and the window may have changed, so the layout is
                // brought up to date before anything is measured.
                canvas->Layout();
                for (auto* button : panel->Elements()) {
                    const auto* caption = FaceOf(*button).caption;
                    ASSERT_NE(caption, nullptr);
                    EXPECT_TRUE(FitsItsRectangle(*caption)) << window.x << "x" << window.y;
                }
            }
            for (const auto form : forms) {
                // The same item is initialised again for each form, so every name is also checked
                // on an item that has already shown another.
                item.Initialize(formData->Get(form), glm::vec4(1.0f));
                canvas->Layout();
                const auto* caption = item.GetGameObject().FindChild("Caption")->GetComponent<Engine::Ui::Text>();
                EXPECT_TRUE(FitsItsRectangle(*caption)) << "choice item at " << window.x << "x" << window.y;
            }
        }
    }
}

}  // namespace

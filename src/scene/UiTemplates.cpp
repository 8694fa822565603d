/*
 * Describes two UI items as templates, each a name with a function that builds a fresh object tree
 * on every run, and paints the sound button's icon in code. The trees hold the layout only:
 * captions start empty, and the parts that show a state, such as the highlight, the key hint and
 * the chosen overlay, start inactive. The icon comes from a yes-or-no shape test that
 * MakeSoundSprite samples many times a pixel.
 */
#include "scene/UiTemplates.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "session/AnimatorStates.h"
#include "ui/common/PointerDownButton.h"
#include "ui/common/UiBuild.h"
#include "ui/gameplay/FormButtonParts.h"
#include "ui/switchform/SwitchFormItem.h"

namespace Quillo::SceneSetup {

namespace {

const UI::Build::Theme Theme;

// The children are laid out against this size: insets of 30 on both sides of a root 220 wide leave
// 160.
std::unique_ptr<Engine::GameObject> SizedRoot(const std::string& name, glm::vec2 size) {
    auto root = std::make_unique<Engine::GameObject>(name);
    auto& rect = root->AddComponent<Engine::Ui::RectTransform>();
    rect.SetSizeDelta(size);
    return root;
}

}  // namespace

// The builder holds its own share of the fade controller, so the controller lives as long as the
// template can build. With a null controller the button gets no canvas group, animator or
// AnimatorStates.
Engine::TemplateOf<UI::Common::PointerDownButton> MakeFormButtonTemplate(
    std::shared_ptr<const Engine::Anim::AnimatorController> fade) {
    return {"FormButton", [fade] {
                auto root = SizedRoot("FormButton", {220.0f, 220.0f});
                UI::Build::Fill(*root, Theme.button);
                root->AddComponent<UI::Common::PointerDownButton>();
                if (fade) {
                    root->AddComponent<Engine::Ui::CanvasGroup>();
                    // AnimatorStates is handed the address of the animator on the same root, so
                    // the animator has to be added first.
                    root->AddComponent<Session::AnimatorStates>(&root->AddComponent<Engine::Anim::Animator>(fade));
                }
                // The frame that marks the figure's current form, just outside the face; off until a form is current.
                auto& highlight = UI::Build::Stretch(*root, UI::Gameplay::FormButtonParts::Highlight, glm::vec2(0.0f),
                                                     glm::vec2(1.0f))
                                      .GetGameObject();
                // The top and bottom strips run 12 past both sides and so fill the corners, 244 by
                // 12 each; the side strips keep to the face's height, 12 by 220, so no two strips
                // overlap.
                constexpr float Edge = 12.0f;
                const struct {
                    glm::vec2 anchorMin, anchorMax, offsetMin, offsetMax;
                } edges[] = {{{0.0f, 1.0f}, {1.0f, 1.0f}, {-Edge, 0.0f}, {Edge, Edge}},
                             {{0.0f, 0.0f}, {1.0f, 0.0f}, {-Edge, -Edge}, {Edge, 0.0f}},
                             {{0.0f, 0.0f}, {0.0f, 1.0f}, {-Edge, 0.0f}, {0.0f, 0.0f}},
                             {{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {Edge, 0.0f}}};
                // Like the button's other overlaid images, the strips are no raycast targets,
                // which leaves the presses to the root.
                for (const auto& edge : edges)
                    UI::Build::Fill(UI::Build::Stretch(highlight, "Edge", edge.anchorMin, edge.anchorMax,
                                                       edge.offsetMin, edge.offsetMax)
                                        .GetGameObject(),
                                    Theme.text)
                        .SetRaycastTarget(false);
                // Switching this one parent switches all four strips.
                highlight.SetActive(false);
                // The form's picture above a small caption; without a picture the caption fills the button.
                auto& picture =
                    UI::Build::Stretch(*root, "Picture", {0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 50.0f}, {-30.0f, -10.0f})
                        .GetGameObject();
                // White as the tint leaves a picture's own colours as they are. The insets make a
                // square of 160 by 160, set higher than the middle to leave room for the caption.
                UI::Build::Fill(picture, glm::vec4(1.0f)).SetRaycastTarget(false);
                picture.SetActive(false);
                auto& caption = UI::Build::Stretch(*root, "Caption", glm::vec2(0.0f), glm::vec2(1.0f), {10.0f, 10.0f},
                                                   {-10.0f, -10.0f})
                                    .GetGameObject();
                auto& label = UI::Build::Label(caption, "", 40.0f, Theme.text);
                label.SetWrap(true);
                label.SetMinFontSize(20.0f);
                // The key that presses the button, in a corner; shown while a keyboard is in use.
                auto& key = UI::Build::Place(*root, UI::Gameplay::FormButtonParts::KeyHint, {1.0f, 1.0f},
                                             {-34.0f, -30.0f}, {60.0f, 52.0f})
                                .GetGameObject();
                UI::Build::Fill(key, {0.0f, 0.0f, 0.0f, 0.55f}).SetRaycastTarget(false);
                auto& keyText = UI::Build::Stretch(key, "Key", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
                UI::Build::Label(keyText, "", 34.0f, Theme.text).SetMinFontSize(16.0f);
                // The key's text is a child of its dark backing, so both appear and vanish
                // together.
                key.SetActive(false);
                return root;
            }};
}

Engine::TemplateOf<UI::SwitchForm::SwitchFormItem> MakeSwitchFormItemTemplate() {
    return {
        "SwitchFormItem", [] {
            auto root = SizedRoot("SwitchFormItem", {310.0f, 310.0f});
            UI::Build::Fill(*root, Theme.button);
            root->AddComponent<Engine::Ui::Button>();
            // Gathers pointers to the children as they are made; the component is added last, when
            // every one of them is filled in.
            UI::SwitchForm::SwitchFormItem::Settings settings;
            auto& picture =
                UI::Build::Stretch(*root, "Picture", {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 80.0f}, {-40.0f, -20.0f})
                    .GetGameObject();
            settings.sprite3D = &UI::Build::Fill(picture, glm::vec4(1.0f));
            settings.sprite3D->SetRaycastTarget(false);
            auto& icon = UI::Build::Place(*root, "Icon", {0.0f, 1.0f}, {50.0f, -50.0f}, {70.0f, 70.0f}).GetGameObject();
            settings.sprite2D = &UI::Build::Fill(icon, glm::vec4(1.0f));
            settings.sprite2D->SetRaycastTarget(false);
            // The name under the picture: a strip along the bottom, or the whole item when there is no picture.
            auto& caption =
                UI::Build::Stretch(*root, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}, {12.0f, 12.0f}, {-12.0f, -12.0f})
                    .GetGameObject();
            settings.caption = &UI::Build::Label(caption, "", 46.0f, Theme.text);
            settings.caption->SetMinFontSize(22.0f);
            // Covers the whole item with the accent colour at 0.55 opacity, so the picture and the
            // name still show through when the item is chosen.
            auto& chosen = UI::Build::Stretch(*root, "Chosen", {0.0f, 0.0f}, {1.0f, 1.0f}).GetGameObject();
            UI::Build::Fill(chosen, {Theme.accent.x, Theme.accent.y, Theme.accent.z, 0.55f}).SetRaycastTarget(false);
            chosen.SetActive(false);
            settings.choosenSprite = &chosen;
            root->AddComponent<UI::SwitchForm::SwitchFormItem>(settings);
            return root;
        }};
}

namespace {

// Whether a point of the sound icon (u to the right, v up, both in -1..1) is inked: a speaker facing right, with
// two sound waves for on and a cross for off.
bool SoundIconInk(float u, float v, bool on) {
    // Both icons are symmetric about the horizontal axis, so the height is tested without its
    // sign.
    const float av = std::fabs(v);
    if (u >= -0.85f && u <= -0.45f && av <= 0.28f) return true;                       // the body
    // The half-height grows from 0.28, where the cone meets the body, to 0.28 + 0.5 * 0.68 = 0.62
    // at its mouth.
    if (u >= -0.45f && u <= 0.05f && av <= 0.28f + (u + 0.45f) * 0.68f) return true;  // the cone
    if (on) {
        // The waves are arcs round a point just inside the cone's mouth, at u = -0.05.
        const float du = u + 0.05f;
        const float r = std::sqrt(du * du + v * v);
        const bool ahead = du > 0.0f && av < du * 1.2f;  // within about 50 degrees of straight ahead
        // The two bands span radii 0.35 to 0.49 and 0.63 to 0.77; straight ahead, the inner one
        // covers u from 0.30 to 0.44.
        return ahead && (std::fabs(r - 0.42f) < 0.07f || std::fabs(r - 0.7f) < 0.07f);
    }
    // Folding about the centre at u = 0.55 turns both strokes of the cross into one diagonal. At u
    // 0.75, v 0.2 both distances are 0.2 and the point is inked; at v 0 they differ by 0.2 and it
    // is not.
    const float du = std::fabs(u - 0.55f);
    return du < 0.3f && av < 0.3f && std::fabs(du - av) < 0.1f;
}

}  // namespace

// Counts how many of a pixel's 16 sample points fall on the shape and turns the share into alpha.
std::shared_ptr<const Engine::Texture> MakeSoundSprite(bool on) {
    // White on transparent, the image tints it; four by four samples a pixel for smooth edges.
    constexpr int Size = 128;
    constexpr int Samples = 4;
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = Size;
    texture->height = Size;
    // Four channels with a buffer of exactly width * height * 4 bytes is also what
    // StartPictureCache requires before it stores a picture.
    texture->channels = 4;
    texture->rgba.assign(static_cast<std::size_t>(Size) * Size * 4, 0);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            int inked = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples sit at the centres of a four by four grid in the pixel: the first is
                    // 0.125 of a pixel in, which gives u of about -0.998.
                    const float u =
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples) / Size * 2.0f - 1.0f;
                    // Rows run downwards while v points up, hence the flip: row 0 has v near 1.
                    const float v =
                        1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples) / Size * 2.0f;
                    if (SoundIconInk(u, v, on)) ++inked;
                }
            if (inked == 0) continue;
            auto* pixel = &texture->rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
            // The colour is full white even where the shape covers a pixel only in part; the
            // edge's softness lies in alpha alone, so tinting brings in no dark fringe.
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Whole-number division rounds down: 8 samples of 16 give 127, and all 16 give 255.
            pixel[3] = static_cast<std::uint8_t>(inked * 255 / (Samples * Samples));
        }
    }
    texture->version = 1;
    return texture;
}

}  // namespace Quillo::SceneSetup

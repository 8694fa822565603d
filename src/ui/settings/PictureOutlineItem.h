// Outlines the pictures on the buttons below its object while the colour-blind setting is on: a dark silhouette
// of each picture, a few units larger, drawn behind it.
#pragma once

#include "engine/Component.h"

namespace Quillo::UI::PlayerSettings {

class PictureOutlineItem : public Engine::Component {
public:
    // The child the outlined pictures are called by, and the sibling made for each outline.
    static constexpr const char* PictureName = "Picture";
    static constexpr const char* OutlineName = "PictureOutline";
    // How far the silhouette stands out round the picture (canvas units).
    static constexpr float Width = 6.0f;

    void SetOn(bool on) { _on = on; }
    bool On() const { return _on; }

protected:
    // The buttons come and go with the run's set: every frame each picture's outline follows its picture.
    void LateUpdate() override;

private:
    bool _on = false;
    bool _madeAny = false;  // off and never outlined: nothing to look at
};

}  // namespace Quillo::UI::PlayerSettings

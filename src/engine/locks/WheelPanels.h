// The locks whose buttons step through their values in place.
#pragma once

#include "engine/locks/CodePanel.h"

namespace vaultlark {

// "num" and "char": each text shows one character of a range.
class CharacterPanel : public CodePanel {
public:
    CharacterPanel(PanelSite site, char low, char high);

private:
    std::string setUp() override;
    void onCodeCharButtonTouched(const Key& key);

    char low_;
    char high_;
};

// "img": every button steps through the same pictures.
class PicturePanel : public CodePanel {
public:
    explicit PicturePanel(PanelSite site) : CodePanel(std::move(site), Mirror::Own) {}

private:
    std::string setUp() override;
    void onCodeImageButtonTouched(const Key& key);
    void showValue(const Key& key) const;
};

// "imgbtn": every button has its own numbered pictures.
class PictureSetPanel : public CodePanel {
public:
    explicit PictureSetPanel(PanelSite site) : CodePanel(std::move(site), Mirror::Own) {}

private:
    std::string setUp() override;
    void onCodeImageSetButtonTouched(const Key& key);
    void advanceCodeImageSet(const Key& key);
    void showValue(const Key& key) const;
};

// "ring": concentric rings, told apart by how far from the centre of one face the touch lands.
class RingPanel : public CodePanel {
public:
    explicit RingPanel(PanelSite site) : CodePanel(std::move(site), Mirror::Main) {}

private:
    std::string setUp() override;
    void onCodeRingTouched(float distance);
};

}  // namespace vaultlark

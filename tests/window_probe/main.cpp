// A tiny game for the desktop tests to play: it shows a test card in a real window and prints what happens to
// it. Its one argument is its writable folder, where it also leaves the card as the headless stage draws it.
#include <fmt/core.h>

#include <cstdio>

#include "stage/actions/Actions.h"
#include "stage/desktop/Desktop.h"
#include "stage/desktop/Viewport.h"
#include "stage/render/Sprite.h"
#include "stage/render/TextBlock.h"
#include "stage/services/Files.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

// The window and the headless screenshot both take this size, so the card is laid out alike in the
// two.
constexpr Size kScreen{562, 1000};

void report(std::string_view event) {
    fmt::print("{}\n", event);
    // Output to a pipe is normally held back until a buffer fills, so without the flush a waiting
    // test would not see the event while the game runs.
    std::fflush(stdout);
}

Picture stripes(int side) {
    Bitmap bitmap(side, side, kWhite);
    // Every fourth pixel turns black, counted across row ends. The rows line up into upright
    // stripes only because the side is a multiple of 4, as 512 is; a side of 510 would shift them
    // from row to row.
    for (int i = 0; i < side * side; i += 4) bitmap.data()[i] = 0xff000000;
    return wholePicture(new Texture(std::move(bitmap)));
}

class TestCard : public Layer {
protected:
    void draw(Canvas& canvas) override {
        canvas.drawSliced(disc_, {{40.3F, 1100.6F}, {670, 200}}, {30, 30, 30, 30}, {255, 255, 255, 200});
        text_.set("Vudov’s lamp is out! 灯灭了，灯りが消えた 불이 꺼졌어",
                  {.fontSize = 40, .align = Align::Center, .wrapWidth = 600});
        text_.draw(canvas, {75, 1140}, {90, 60, 40, 255});
        // The 512 pixels shrink into 110 units, so a stripe and its gap take about 0.86 of a unit.
        // What shows here depends on how the picture is scaled down.
        canvas.drawPicture(stripes_, {{40, 900}, {110, 110}});
        canvas.drawPicture(glow_, {{200, 850}, {200, 200}}, {255, 80, 0, 200}, Blend::Additive);
        canvas.fillRect({{450, 880}, {200, 140}}, {200, 0, 0, 128});
        // A pure turn of about 37 degrees without scaling, as 0.8 and 0.6 squared add up to 1. It
        // holds until the pop, as does the clip, which cuts the picture's span of -60 to 340 down
        // to 0 to 200.
        canvas.push({0.8F, -0.6F, 0.6F, 0.8F, 200, 500}, {255, 220, 0, 255});
        canvas.clip({{0, 0}, {200, 200}});
        canvas.drawSliced(disc_, {{-60, 0}, {400, 160}}, {30, 30, 30, 30});
        canvas.pop();
    }

    bool onWheel(float notches) override {
        report(notches > 0 ? "wheel up" : "wheel down");
        return true;
    }

private:
    Picture disc_ = discPicture(32, 2);
    Picture glow_ = discPicture(64, 64);
    Picture stripes_ = stripes(512);
    TextBlock text_;
};

class Probe : public Application {
public:
    bool onLaunch() override {
        director().setDesignResolution(kComposedSize, ResolutionPolicy::ShowAll);
        director().setClearColor({90, 140, 170, 255});
        director().setAccelerometerEnabled(true);
        // Raised before the card reports it, so a second run on the same folder prints a higher
        // number if the settings were kept.
        store().setInt("launches", store().getInt("launches") + 1);
        auto* card = create<TestCard>();
        card->listenToTouches([](const Touch& touch) { reportTouch(touch); });
        card->listenToAcceleration([this](const Acceleration& reading) { onReading(reading); });
        // The shot waits in an action because the card joins a scene only further down. The
        // picture is saved before the launch line is printed, so whoever reads that line can open
        // card.png.
        card->runAction(act::call([] {
            Viewport(kScreen).screenshot().savePng(files().writablePath() + "card.png");
            report(fmt::format("launch {}", store().getInt("launches")));
        }));
        director().replaceScene(sceneWith(card));
        return true;
    }
    void onBackground() override { report("background"); }
    void onForeground() override { report("foreground"); }

private:
    static void reportTouch(const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        // Steps of 50 units absorb small differences in where a click lands: 320, 610 is reported
        // as "touch 6 12".
        report(fmt::format("touch {:.0f} {:.0f}", touch.position.x / 50, touch.position.y / 50));
        // The touch is reported first, so its line is out before the message box opens.
        if (touch.position.y < 100)
            showMessageBox("The disk is full, so the game can't be saved.", "Vaultlark");
    }

    void onReading(const Acceleration& reading) {
        // The exchange stores the new reading and hands back the previous one; the first is
        // compared with 0.
        const double change = reading.x - std::exchange(lastX_, reading.x);
        // The count rises only on a big enough change, and equals 3 just once, so further shaking
        // prints nothing. Readings of 0, 0.5, 0 and 0.5 report at the fourth.
        if (std::abs(change) > 0.3 && ++jolts_ == 3) report("shaken");
    }

    double lastX_ = 0;
    int jolts_ = 0;
};

}  // namespace
}  // namespace vaultlark

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    vaultlark::Probe probe;
    // One folder serves as both package and writable path, so the card and the settings land where
    // the test looks.
    return runOnDesktop(probe, {.packagePath = argv[1], .writablePath = argv[1]},
                        {.title = "Probe", .size = vaultlark::kScreen});
}

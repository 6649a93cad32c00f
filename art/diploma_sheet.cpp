// dipura: the diploma handed over on the stage. Each frame is the stage of the hall as it
// stands at (50, 0)-(150, 100), where the effect draws it, so the hand-over happens in place.
// The principal steps from his chair to the lectern and back: the last frame, which stays on
// the stage, is the hall's own picture there.
#include "art/hall.h"
#include "art/palette.h"
#include "art/people.h"
#include "art/sheets.h"

namespace art {
namespace {

using namespace pal;

constexpr int kCropX = 50, kFrameSize = 100;
// The graduate stands left of the lectern, so that the principal stays in view.
constexpr int kGraduateX = 73, kGraduateTop = kStageFloor - 47;
constexpr int kUnit = 8;  // her head's width

// What the graduate's arms do; gone once she has left the stage with her diploma and the
// principal has sat down again.
enum class Arms { down, reaching, up, gone };

struct Moment {
    QPoint diploma;  // its centre; unused once the graduate has gone
    bool principal_holds;
    bool principal_bows;
    bool graduate_bows;
    Arms arms;
};

void diploma(Canvas& c, QPoint centre) {
    const int w = 16, h = 11;
    Canvas sheet(w + 2, h + 2);
    sheet.rect(1, 1, w, h, white);
    sheet.rect(2, 2, w - 2, h - 2, cream);
    sheet.rect(3, 3, w - 4, h - 4, white);
    sheet.px(w - 3, h - 3, red);
    sheet.outline(slate, false);
    c.blit(sheet, centre.x() - w / 2 - 1, centre.y() - h / 2 - 1);
}

void hand(Canvas& c, int x, int y) {
    Canvas layer(5, 5);
    layer.rect(1, 1, 3, 3, skin);
    layer.px(3, 3, tan);
    layer.outline();
    c.blit(layer, x - 2, y - 2);
}

// A sleeve from a shoulder to a hand, outlined on its own.
void sleeve(Canvas& c, QPoint from, QPoint to, QRgb cloth) {
    Canvas layer(kPictureWidth, kPictureHeight);
    layer.polygon(
        {from + QPoint(-2, 0), from + QPoint(2, 0), to + QPoint(2, 0), to + QPoint(-1, 0)}, cloth);
    layer.outline();
    c.blit(layer, 0, 0);
}

// The graduate from behind: a girl with long hair, her collar, skirt, socks and shoes.
Canvas graduate(bool bowing) {
    const Graduate who{true, umber, false};
    Canvas layer(30, 48);
    layer.polygon({{8, 26}, {22, 26}, {24, 37}, {6, 37}}, navy);
    for (const int x : {10, 14, 18}) layer.vline(x, 28, 36, ink);
    for (const int x : {10, 17}) {
        layer.rect(x, 37, 3, 6, skin);
        layer.rect(x, 41, 3, 3, white);
        layer.rect(x - (x < 15 ? 1 : 0), 44, 4, 2, night);
    }
    layer.outline();
    layer.blit(back_view(who, kUnit, 18, bowing), 15 - kUnit - 1, 0);
    return layer;
}

Canvas frame(const Moment& m) {
    if (m.arms == Arms::gone) return hall().cut(kCropX, 0, kFrameSize, kFrameSize);
    Canvas stage = hall(Principal::away);
    stage.blit(principal(m.principal_bows), kLecternX - 14, kLecternTop - 24);
    const int shoulder_y = kGraduateTop + kUnit + 4;
    const QPoint right_shoulder(kGraduateX + kUnit, shoulder_y);
    if (m.principal_holds && m.diploma.x() == kLecternX) {
        diploma(stage, m.diploma);
        hand(stage, m.diploma.x() - 8, m.diploma.y() + 4);
        hand(stage, m.diploma.x() + 8, m.diploma.y() + 4);
    }
    draw_lectern(stage);
    if (m.principal_holds && m.diploma.x() != kLecternX) {
        // Held out over the lectern towards the graduate.
        sleeve(stage, {kLecternX - 6, kLecternTop - 5}, m.diploma + QPoint(7, 4), night);
        diploma(stage, m.diploma);
        hand(stage, m.diploma.x() + 7, m.diploma.y() + 4);
        hand(stage, m.diploma.x() - 3, m.diploma.y() + 5);
    } else if (!m.principal_holds) {
        hand(stage, kLecternX - 7, kLecternTop - 1);
        hand(stage, kLecternX + 7, kLecternTop - 1);
    }
    if (m.arms != Arms::gone) stage.blit(graduate(m.graduate_bows), kGraduateX - 15, kGraduateTop);
    switch (m.arms) {
        case Arms::down:
        case Arms::gone: break;
        case Arms::reaching:
            sleeve(stage, right_shoulder, m.diploma + QPoint(-7, 3), navy);
            if (!m.principal_holds) diploma(stage, m.diploma);
            hand(stage, m.diploma.x() - 7, m.diploma.y() + 3);
            break;
        case Arms::up:
            for (const int side : {-1, 1})
                sleeve(stage, {kGraduateX + side * kUnit, shoulder_y},
                       m.diploma + QPoint(side * 7, 3), navy);
            diploma(stage, m.diploma);
            hand(stage, m.diploma.x() - 7, m.diploma.y() + 3);
            hand(stage, m.diploma.x() + 7, m.diploma.y() + 3);
            break;
    }
    return stage.cut(kCropX, 0, kFrameSize, kFrameSize);
}

}  // namespace

Canvas diploma_sheet() {
    const QPoint chest(kLecternX, kLecternTop - 4), held_out(kLecternX - 10, kLecternTop - 6);
    const QPoint taken(kLecternX - 16, kLecternTop - 8), high(kGraduateX, kGraduateTop - 8);
    const Moment moments[] = {
        {chest, true, false, false, Arms::down},         // the graduate steps up
        {held_out, true, false, false, Arms::down},      // the diploma comes forward
        {held_out, true, false, true, Arms::down},       // a bow to it
        {held_out, true, false, false, Arms::reaching},  // her hand reaches out
        {taken, false, true, false, Arms::reaching},     // taken; the principal nods
        {high, false, true, false, Arms::up},            // held up high; he bows
        {{}, false, false, false, Arms::gone},           // she has gone; he sits down again
    };
    std::vector<Canvas> frames;
    for (const Moment& m : moments) frames.push_back(frame(m));
    return side_by_side(frames);
}

}  // namespace art

#pragma once
// Where the profile page's boxes and buttons stand, from the page's centre.
// One layout serves both platforms: it fits the phone's 640 units, and the
// desktop adds its decorative poses at the sides.

#include "game/globals.h"

namespace game {

struct ProfileLayout {
  // The left part: name box, hearts, quote, description, fact boxes.
  double leftX, leftW;
  double nameX, nameY, nameW, nameH, nameEditX, numberX;
  double heartsY, heartX0, heartStep;
  double quoteY, quoteH, quoteWrap;
  double descY, descH, descWrap;
  double factX[3], factY[2], factW, factH;
  // The right part: the bird on its backdrop and the favourites.
  double rightX, birdX, birdY, birdScale, backdropY, backdropScale;
  double letterX, letterY, giftX, giftY;
  double favY[3], favW, favH, favStep;
  // The bottom row and the close button.
  double bottomX[5], bottomY;
  double closeX, closeY;
};

inline ProfileLayout profile_layout(double x, double y) {
  ProfileLayout L{};
  L.leftX = x - 138;
  L.leftW = 350;
  L.nameW = 214;
  L.nameH = 54;
  L.nameX = x - 313 + L.nameW / 2;
  L.nameY = y - 300;
  L.nameEditX = x - 70;
  L.numberX = x;
  L.heartsY = y - 246;
  L.heartStep = 34;
  L.heartX0 = L.leftX - 4.5 * L.heartStep;
  L.quoteY = y - 174;
  L.quoteH = 86;
  L.quoteWrap = 330;
  L.descY = y - 46;
  L.descH = 154;
  L.descWrap = 330;
  L.factW = 112;
  L.factH = 88;
  for (int k = 0; k < 3; ++k) L.factX[k] = L.leftX + (k - 1) * 119;
  L.factY[0] = y + 80;
  L.factY[1] = y + 176;

  L.rightX = x + 180;
  L.birdX = L.rightX;
  L.birdY = y - 200;
  L.birdScale = 1.1;
  L.backdropY = y - 232;
  L.backdropScale = 0.45;
  L.letterX = L.rightX + 100;
  L.letterY = y - 170;
  L.giftX = L.rightX - 100;
  L.giftY = y - 170;
  L.favW = 270;
  L.favH = 108;
  L.favStep = 86;
  L.favY[0] = y - 70;
  L.favY[1] = y + 48;
  L.favY[2] = y + 166;

  const double bx[5] = {-270, -135, 0, 135, 270};
  for (int k = 0; k < 5; ++k) L.bottomX[k] = x + bx[k];
  L.bottomY = y + 285;
  // Desktop has room beside the page; a phone keeps it inside the screen.
  const bool desktop = global.desktopMode == 1;
  L.closeX = x + (desktop ? 380 : 262);
  L.closeY = y - (desktop ? 300 : 362);
  return L;
}

}  // namespace game

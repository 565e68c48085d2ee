#pragma once
// Pieces that appear on several screens: the menu pictograms of the
// categories and exercises, the range tags, the title pictures and the
// little previews of the exercises.
#include "Style.h"

#include <QRectF>

class QPainter;

namespace numlab::datapack {

// A pictogram of a menu category (1 to 6) in a white circle.
void drawCategoryPictogram(QPainter& p, const QRectF& box, int category);
// A pictogram of an exercise (1 to 15) in a white rounded square.
void drawExercisePictogram(QPainter& p, const QRectF& box, int exercise);
// The category button of the main menu (300 x 53).
void drawCategoryButton(QPainter& p, const QRectF& rect, int category, style::Look look);
// The exercise button of the main menu (278 x 52).
void drawExerciseButton(QPainter& p, const QRectF& rect, int exercise, style::Look look);
// An exercise title on the blue ground; with a help badge at its end where
// a click on it opens the help.
void drawExerciseTitle(QPainter& p, const QRectF& rect, int exercise, const QColor& colour, bool helpBadge);
// A range tag ("do 100") on the blue ground.
void drawRangeTag(QPainter& p, const QRectF& rect, int range);
// A true little preview of an exercise, drawn into the box.
void drawExercisePreview(QPainter& p, const QRectF& box, int exercise);

} // namespace numlab::datapack

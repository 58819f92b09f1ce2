// What printing, PNG and PDF output share, without dialogs or files: the
// output scale and target geometry, the hand-over to the plot routine of
// the current plot type, the time stamp, the suggested file name, and the
// drawing of the plot into a picture or a one-page PDF document.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>

#include "model/module1.h"
#include "platform/graphics.h"

namespace Module1 {

// The largest picture side a PNG export draws, in pixels: beyond it the
// picture would exhaust memory rather than help anyone.
inline constexpr Integer kMaxPictureSide = 20000;

// The output scale pf of the saving size Module1::ipf (0 gives one half).
Single outputScale();

// pf and the geometry of a PNG or PDF export: the main canvas (screen())
// times pf, with bord and the text size for that size.
void exportGeometry();

// pf and the geometry of a printed page whose drawing area is pageWidth x
// pageHeight: a portrait page gives its upper half.
void printGeometry(double pageWidth, double pageHeight);

// Hands g to the plot routine of the current plot type (1-40); definition
// pages and the welcome text are not plots and draw nothing here.
void outputDispatch(Graphics& g);

// ":" + the local date (short) and time + " ": the colon makes subscript()
// draw the rest plain.
QString timeStampText(const QDateTime& when);

// Draws the stamp under the plot box (printing) or at the bottom edge of
// the picture or page, right-aligned to the box (centred for type 10).
void drawTimeStamp(Graphics& g, const QString& stamp, bool printing);

// The plot drawn by outputDispatch, then the stamp when istamp is 1. The
// stamp shares the line of the horizontal axis's name, which keeps clear
// of it.
void drawStamped(Graphics& g, const QString& stamp, bool printing);

// Base of the suggested file name: the name slot of the plot type (type 10
// tries the acid's first), made safe for a file name; "Velmo" when empty.
QString defaultFileBase();

// Text made fit for a file name: path separators and control characters
// removed, blanks trimmed; "Velmo" when nothing is left.
QString safeFileBase(const QString& text);

// The current plot drawn into a white picture of canvaswidth x
// canvasheight (set by exportGeometry), with the stamp when istamp is 1.
// A null picture when it cannot be allocated.
QImage renderPicture(const QString& stamp);

// Writes a picture as PNG with the compression the program saves with: Qt's
// default level costs many times the drawing of the plot for a few percent
// of file size (see bench/bench_png.cpp).
bool writePng(const QImage& picture, QIODevice& device);
// Stands for writePng in the benchmark's table of writer qualities.
inline constexpr int kProgramPng = 1000;

// The current plot as a one-page PDF document of canvaswidth x
// canvasheight points, creator "Velmo", with the Greek axis symbols
// written as plain text while it draws.
QByteArray renderPdf(const QString& stamp);

} // namespace Module1

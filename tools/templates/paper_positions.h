// Where the printed fields of each blank paper lie, in 0.1 mm from the sheet's top-left
// corner: the pictures of the papers draw their boxes there, and the built-in forms put their
// items there, so that a printed code falls into the boxes of the card.
#pragma once

// A row of seven postal-code cells: their size and the gaps between them (the third gap is
// where the hyphen goes).
struct CodeCellRow {
  int cellWidth, cellHeight;
  int gaps[6];
};
// The recipient's code on postcards and envelopes, and the sender's small cells.
inline constexpr CodeCellRow kRecipientCodeCells{57, 80, {13, 13, 19, 11, 11, 11}};
inline constexpr CodeCellRow kSenderCodeCells{40, 64, {0, 0, 10, 0, 0, 0}};
// The code printer puts the recipient's cells this far below the top of its item.
inline constexpr int kRecipientCodeDrop = 16;

struct FieldBox {
  int left, top, right, bottom;
};

// The fields of one paper design: the first cell of each code row, and the areas of the
// address and name texts.
struct PaperPositions {
  int width, height;
  int recipientCodeLeft, recipientCodeTop;
  int senderCodeLeft, senderCodeTop;
  FieldBox address, name, company;
  FieldBox senderAddress, senderName;
};

// A postcard, upright: the code boxes along its top, the sender in its lower left corner.
inline constexpr PaperPositions kPostcardPositions{
    1000, 1480, 443, 120, 50, 1300,
    {700, 300, 930, 1250},   // the address, two columns along the right edge
    {330, 300, 660, 1250},   // the name, down the middle
    {200, 300, 330, 1250},   // the company beside the name
    {170, 780, 320, 1280},   // the sender's address
    {40, 780, 170, 1280}};   // the sender's name
// Envelopes 長形3号 (120 x 235 mm) and 角形2号 (240 x 332 mm), upright: the code below the
// flap's fold.
inline constexpr PaperPositions kLongEnvelopePositions{
    1200, 2350, 1200 - 80 - 477, 170, 80, 2200,
    {880, 400, 1120, 1900}, {450, 400, 860, 1900}, {300, 400, 450, 1900},
    {200, 1300, 420, 2150}, {60, 1300, 200, 2150}};
inline constexpr PaperPositions kLargeEnvelopePositions{
    2400, 3320, 2400 - 120 - 477, 200, 120, 3150,
    {1900, 600, 2250, 2800}, {1100, 600, 1850, 2800}, {850, 600, 1100, 2800},
    {350, 2000, 700, 3050}, {120, 2000, 350, 3050}};
// A courier slip (201 x 102 mm, lying): the recipient above, the sender below.
inline constexpr PaperPositions kCourierSlipPositions{
    2010, 1020, 60, 110, 60, 620,
    {60, 220, 1300, 380}, {60, 380, 1300, 500}, {1320, 220, 1950, 500},
    {60, 720, 1300, 850}, {60, 850, 1300, 980}};

// Per address kind (0-22): the character size a new item starts with and the sample text the
// layout canvas shows in its place, on ordinary papers and on the reply card.
#pragma once

struct KindSample {
  int size;         // points
  int length;       // bytes of the sample a vertical item shows
  const char* text;
};

inline constexpr int kKindSampleCount = 23;
// Each table: kKindSampleCount rows, then one of zeros.
extern const KindSample KindSampleTable[kKindSampleCount + 1];
extern const KindSample ReplyCardSampleTable[kKindSampleCount + 1];

// The reply card: postcards (category index 0), paper index 9.
bool IsReplyCard(int categoryIndex, int paperIndex);
// The size a new or re-typed item of `kind` starts with on the paper (0-based indices): the
// reply card's own, on label sheets and courier slips the sender's sizes for the recipient's
// postal code, address and names, else the kind's default. 0 for kinds past the table.
int DefaultKindSize(int categoryIndex, int paperIndex, int kind);
// The sample text the canvas draws for an address kind; empty past the table.
const char* KindSampleText(int kind);
int KindSampleLength(int kind);

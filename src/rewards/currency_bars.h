#pragma once

namespace cv {

class Node;

// Gives the counters of a made screen their behaviour, as the screen's layout places them: every
// "parts/currency" (a node named "coin-counter", "ticket-counter" or "spin-counter") becomes a
// CurrencyUIBar of that currency, and every node named "currency-group" a CurrencyGroup whose
// detectors are the counters below it (each one's icon is where rewards land), any "lives-counter", and
// then any "coin-anchor", "ticket-anchor" or "spin-anchor": where a window that shows no counter of
// that kind takes its rewards.
// A node that already has its behaviour is left alone, so a screen may be attached again.
struct CurrencyBars {
    static void Attach(Node& screen);
};

}  // namespace cv

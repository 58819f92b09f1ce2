// The one layout of a situation: a search over the places each window may
// take, worth judged by one order of priorities (placement.h).
#include <QMargins>
#include <QRect>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>

#include "windows/common/placement.h"

namespace placement {

namespace {

// Frames that meet along their borders (a window beside another, its
// frame's edge over the other's) hide nothing.
constexpr int kBorder = 6;

// How far two rectangles overlap across and down (negative: apart). These
// run millions of times a placing: kept inline.
[[gnu::always_inline]] inline int overlapAcross(const QRect& a, const QRect& b)
{
    return std::min(rightEdge(a), rightEdge(b)) - std::max(a.x(), b.x());
}
[[gnu::always_inline]] inline int overlapDown(const QRect& a, const QRect& b)
{
    return std::min(bottomEdge(a), bottomEdge(b)) - std::max(a.y(), b.y());
}

[[gnu::always_inline]] inline bool hides(const QRect& a, const QRect& b)
{
    return overlapAcross(a, b) > kBorder && overlapDown(a, b) > kBorder;
}

[[gnu::always_inline]] inline qint64 hiddenArea(const QRect& a, const QRect& b)
{
    const int across = overlapAcross(a, b), down = overlapDown(a, b);
    return across > kBorder && down > kBorder ? static_cast<qint64>(across) * down : 0;
}

// What a layout, or part of one, is worth: less is better, each term above
// all after it.
enum Term {
    kMain,        // pixels of the main window's parts covered
    kHidden,      // fields typed into, Apply and Close buttons hidden, title bars covered
    kActiveMoved, // the active window not where it stands, at its size
    kActiveUnder, // the active window not on top
    kHandMoved,   // windows put by hand not where the user put them
    kCutWindows,  // windows cut shorter
    kCutBy,       // pixels cut
    kMoved,       // windows not at the place they are placed from
    kDistance,    // pixels moved, across plus down
    kOthers,      // other fields and buttons hidden
    kFaces,       // pixels of faces covered
    kTerms
};
using Worth = std::array<qint64, kTerms>;

Worth operator+(Worth a, const Worth& b)
{
    for (std::size_t t = 0; t < a.size(); ++t)
        a[t] += b[t];
    return a;
}

QSize fullOf(const Placing& w)
{
    return w.full.isEmpty() ? w.client.size() : w.full;
}

// A window's own worth at a place: what it covers of the main window's
// parts, whether it stays where the user has it, how much it is cut and
// how far it moved.
Worth ownWorth(const Placing& w, const QRect& at, const std::vector<Taken>& fixed)
{
    Worth v{};
    const QRect outer = at.marginsAdded(w.frame);
    for (const Taken& part : fixed)
        v[kMain] += hiddenArea(outer, part.frame);
    v[kActiveMoved] = w.active && at != w.client ? 1 : 0;
    v[kHandMoved] = w.byHand && at.topLeft() != w.client.topLeft() ? 1 : 0;
    const int full = fullOf(w).height();
    if (at.height() < full) {
        v[kCutWindows] = 1;
        v[kCutBy] = full - at.height();
    }
    if (at.topLeft() != w.client.topLeft()) {
        v[kMoved] = 1;
        v[kDistance] = std::abs(at.x() - w.client.x()) + std::abs(at.y() - w.client.y());
    }
    return v;
}

// What a window stacked over another hides of it.
Worth hiddenUnder(const Taken& upper, const Taken& lower)
{
    Worth v{};
    if (!hides(upper.frame, lower.frame))
        return v;
    const auto count = [&upper](const std::vector<QRect>& controls) {
        return static_cast<qint64>(std::count_if(controls.begin(), controls.end(),
                                                 [&upper](const QRect& c) { return hides(upper.frame, c); }));
    };
    const QRect bar(lower.frame.x(), lower.frame.y(), lower.frame.width(), lower.bar);
    v[kHidden] = count(lower.vital) + (hides(upper.frame, bar) ? 1 : 0);
    v[kOthers] = count(lower.controls);
    v[kFaces] = hiddenArea(upper.frame, lower.frame);
    return v;
}

// The least of the two ways two windows may be stacked.
Worth leastOf(const Worth& a, const Worth& b)
{
    return b < a ? b : a;
}

std::vector<QRect> placesBeside(const Placing& w, const std::vector<Taken>& fixed, const std::vector<const Taken*>& all,
                                const QRect& room, int gap);

// What a frame over window w at `at` hides of it: its fields typed into,
// Apply and Close buttons and title bar, its other fields and buttons, its
// face; as hiddenUnder, without building what w takes there.
Worth hiddenAt(const QRect& frame, const Placing& w, const QRect& at)
{
    Worth v{};
    const QRect outer = at.marginsAdded(w.frame);
    if (!hides(frame, outer))
        return v;
    const int cutBy = fullOf(w).height() - at.height();
    const int shift = cutBy <= 0 ? 0 : w.cut.buttonsAtBottom ? -cutBy : -std::min(w.scrolled, cutBy);
    // Only what lies in sight inside the window.
    const int x0 = std::max(frame.x(), at.x()), x1 = std::min(rightEdge(frame), rightEdge(at));
    const int y0 = std::max(frame.y(), at.y()), y1 = std::min(bottomEdge(frame), bottomEdge(at));
    for (const auto& [set, term] : {std::pair{&w.vital, kHidden}, std::pair{&w.controls, kOthers}})
        for (const QRect& c : *set) {
            const int left = c.x() + at.x(), top = c.y() + at.y() + shift;
            const int across = std::min(x1, left + c.width()) - std::max(x0, left);
            const int down = std::min(y1, top + c.height()) - std::max(y0, top);
            if (across > kBorder && down > kBorder)
                ++v[term];
        }
    if (hides(frame, QRect(outer.x(), outer.y(), outer.width(), w.frame.top())))
        ++v[kHidden];
    v[kFaces] = hiddenArea(frame, outer);
    return v;
}

// More windows overlapping than every set of them is weighed for.
constexpr std::size_t kMostStacked = 8;

// The windows stacked bottom first, from what each hides of each under it
// (over[i][j]: i stacked over j), the active window on top where that
// costs nothing more. Windows that overlap none go to the bottom as they
// come (the active one to the top); the others are stacked each set at the
// bottom best first. Returns the stack's worth.
Worth bestStack(const std::vector<std::size_t>& windows, const std::vector<std::vector<Worth>>& over,
                std::size_t active, bool activeOnTop, std::vector<std::size_t>* order)
{
    std::vector<std::size_t> apart, under;
    bool activeApart = false;
    for (const std::size_t i : windows) {
        bool overlaps = false;
        for (const std::size_t j : windows)
            overlaps = overlaps || (i != j && (over[i][j][kFaces] > 0 || over[j][i][kFaces] > 0));
        if (overlaps)
            under.push_back(i);
        else if (i == active)
            activeApart = true;
        else
            apart.push_back(i);
    }
    const std::size_t n = under.size();
    // Mostly each overlapping pair can be stacked its better way, the
    // active window on top of all hiding no more than under them: then
    // that stack is the best.
    {
        Worth least{};
        std::vector<std::vector<bool>> below(n, std::vector<bool>(n, false)); // [a][b]: a must be under b
        bool fits = true;
        for (std::size_t a = 0; a < n && fits; ++a)
            for (std::size_t b = a + 1; b < n && fits; ++b) {
                const Worth& ab = over[under[a]][under[b]];
                const Worth& ba = over[under[b]][under[a]];
                if (under[a] == active || under[b] == active) {
                    const Worth& top = under[a] == active ? ab : ba;
                    const Worth& bottom = under[a] == active ? ba : ab;
                    least = least + top;
                    fits = activeOnTop || top[kHidden] <= bottom[kHidden];
                    continue;
                }
                least = least + leastOf(ab, ba);
                if (ab < ba)
                    below[b][a] = true;
                else if (ba < ab)
                    below[a][b] = true;
            }
        std::vector<std::size_t> stacked;
        std::vector<bool> done(n, false);
        while (fits && stacked.size() < n) {
            // The first window (the active one last) with none left that
            // must be under it.
            std::size_t next = n;
            for (std::size_t a = 0; a < n && next == n; ++a) {
                if (done[a] || (under[a] == active && stacked.size() + 1 < n))
                    continue;
                bool free = true;
                for (std::size_t b = 0; b < n && free; ++b)
                    free = done[b] || !below[b][a];
                if (free)
                    next = a;
            }
            if (next == n)
                fits = false;
            else {
                done[next] = true;
                stacked.push_back(under[next]);
            }
        }
        if (fits) {
            if (order != nullptr) {
                *order = apart;
                order->insert(order->end(), stacked.begin(), stacked.end());
                if (activeApart)
                    order->push_back(active);
            }
            return least;
        }
    }
    // Too many to weigh every set: each window in turn the one that hides
    // the least under those left, the active one last.
    if (n > kMostStacked) {
        std::vector<std::size_t> left = under, stacked;
        Worth worth{};
        while (!left.empty()) {
            std::size_t pick = left.size();
            Worth least{};
            for (std::size_t a = 0; a < left.size(); ++a) {
                if (left[a] == active && left.size() > 1)
                    continue;
                Worth w{};
                for (const std::size_t b : left)
                    if (b != left[a])
                        w = w + over[b][left[a]];
                if (pick == left.size() || w < least) {
                    pick = a;
                    least = w;
                }
            }
            for (const std::size_t b : stacked)
                worth = worth + over[left[pick]][b];
            stacked.push_back(left[pick]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        if (order != nullptr) {
            *order = apart;
            order->insert(order->end(), stacked.begin(), stacked.end());
            if (activeApart)
                order->push_back(active);
        }
        return worth;
    }
    const std::size_t all = std::size_t{1} << n;
    std::vector<Worth> worth(all);
    std::vector<std::size_t> lastOf(all, n);
    lastOf[0] = 0;
    for (std::size_t mask = 0; mask < all; ++mask) {
        if (mask != 0 && lastOf[mask] == n)
            continue;
        for (std::size_t a = 0; a < n; ++a) {
            if ((mask >> a & 1U) != 0)
                continue;
            Worth w = worth[mask];
            for (std::size_t b = 0; b < n; ++b)
                if ((mask >> b & 1U) != 0)
                    w = w + over[under[a]][under[b]];
            const std::size_t next = mask | std::size_t{1} << a;
            if (under[a] == active && next != all - 1) {
                if (activeOnTop)
                    continue;
                ++w[kActiveUnder];
            }
            if (lastOf[next] == n || w < worth[next]) {
                worth[next] = w;
                lastOf[next] = a;
            }
        }
    }
    if (order != nullptr) {
        *order = apart;
        std::vector<std::size_t> stacked;
        for (std::size_t mask = all - 1; mask != 0; mask &= ~(std::size_t{1} << lastOf[mask]))
            stacked.insert(stacked.begin(), under[lastOf[mask]]);
        order->insert(order->end(), stacked.begin(), stacked.end());
        if (activeApart)
            order->push_back(active);
    }
    return worth[all - 1];
}

// The search. Windows are given their places one after another in the
// placing order, each place's worth with those placed before it taken at
// the better of the two stackings (a window opening, on top of all, as it
// shows): a bound that only grows, so that a branch no better than the best
// layout found is left; with every window placed, the best stacking. The
// places weighed are bounded: the first window's places (the active window's,
// where it stands first) each get half of what is left, so that one whose
// layouts all hide something leaves the others their turn.
class Search {
  public:
    Search(const std::vector<Placing>& windows, const std::vector<Taken>& fixed, const QRect& room, int gap)
        : windows_(windows), fixed_(fixed), room_(room), gap_(gap), order_(placingOrder(windows)),
          places_(windows.size()), taken_(windows.size()), pairs_(windows.size(), std::vector<Worth>(windows.size())),
          candidates_(windows.size()), up_(windows.size()), down_(windows.size())
    {
        for (const std::size_t i : order_)
            if (windows[i].active) {
                active_ = i;
                activeOnTop_ = windows[i].opening;
            }
        for (const Placing& w : windows)
            anchors_.push_back(takenAt(w, w.client));
    }

    Layout run()
    {
        if (windows_.empty())
            return {};
        step(0, Worth{});
        better();
        return {best_, bestOrder_};
    }

  private:
    // Places weighed, past which the best layout found so far stands: every
    // situation of up to four of the program's windows on its displays is
    // searched through well within it; six windows at 800 x 600 and
    // 1024 x 768 take some 20 ms.
    static constexpr long kMostSteps = 40000;
    static constexpr long kLeastShare = 2000;
    // Rounds of moving one window at a time after the search.
    static constexpr int kMostRounds = 3;

    struct Candidate {
        std::size_t place; // its index in the places tried
        Worth worth;
    };

    // The worth two windows add at the least (i over j: up; under: down).
    static Worth bound(const Worth& up, const Worth& down) { return leastOf(up, down); }

    void step(std::size_t k, const Worth& sofar)
    {
        if (k == order_.size()) {
            finish(sofar);
            return;
        }
        const std::size_t i = order_[k];
        const Placing& w = windows_[i];
        std::vector<const Taken*> around;
        for (const Taken& part : fixed_)
            around.push_back(&part);
        for (std::size_t m = 0; m < order_.size(); ++m) {
            const std::size_t j = order_[m];
            if (m < k)
                around.push_back(&taken_[j]);
            else if (m > k)
                around.push_back(&anchors_[j]);
        }
        const std::vector<QRect> places = placesBeside(w, fixed_, around, room_, gap_);
        steps_ += static_cast<long>(places.size());
        // Each place with what it hides of the windows placed before it and
        // they of it (up and down, k of each per place).
        // Kept per depth: a search weighs these many times over.
        std::vector<Candidate>& candidates = candidates_[k];
        candidates.clear();
        std::vector<Worth>& up = up_[k];
        std::vector<Worth>& down = down_[k];
        up.resize(places.size() * k);
        down.resize(places.size() * k);
        for (std::size_t p = 0; p < places.size(); ++p) {
            const Taken t{places[p].marginsAdded(w.frame), w.frame.top(), {}, {}};
            Worth worth = ownWorth(w, places[p], fixed_);
            for (std::size_t m = 0; m < k; ++m) {
                const std::size_t j = order_[m];
                up[p * k + m] = hiddenUnder(t, taken_[j]);
                down[p * k + m] = hiddenAt(taken_[j].frame, w, places[p]);
                const Worth& top = i == active_ ? up[p * k + m] : down[p * k + m];
                const Worth& bottom = i == active_ ? down[p * k + m] : up[p * k + m];
                if ((i == active_ || j == active_) && activeOnTop_) {
                    worth = worth + top;
                } else {
                    worth = worth + bound(up[p * k + m], down[p * k + m]);
                    // The active window on top of this one hides more
                    // than under it: it goes under (or hides more).
                    if ((i == active_ || j == active_) && top[kHidden] > bottom[kHidden])
                        worth[kActiveUnder] = 1;
                }
            }
            candidates.push_back({p, worth});
        }
        // Best first: the first place no better than the best layout found
        // ends the walk.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.worth < b.worth; });
        for (const Candidate& c : candidates) {
            Worth next = sofar + c.worth;
            next[kActiveUnder] = std::min<qint64>(next[kActiveUnder], 1);
            if (found_ && !(next < bestWorth_))
                return;
            // Past the bound, the search ends; the first layout is always
            // found to its end.
            if (found_ && (steps_ >= kMostSteps || (k > 0 && steps_ >= limit_)))
                return;
            // The first window's places (the active window's: where it
            // stands first) share what is left: each half of it, so that a
            // place whose layouts all hide something leaves the others
            // their turn.
            if (k == 0)
                limit_ = steps_ + std::max((kMostSteps - steps_) / 2, kLeastShare);
            if (found_ && steps_ >= limit_)
                continue;
            places_[i] = places[c.place];
            taken_[i] = takenAt(w, places[c.place]);
            for (std::size_t m = 0; m < k; ++m) {
                pairs_[i][order_[m]] = up[c.place * k + m];
                pairs_[order_[m]][i] = down[c.place * k + m];
            }
            step(k + 1, next);
        }
    }

    // What each window hides of each other where they stand, both ways.
    void pairsOf(std::size_t i)
    {
        for (const std::size_t j : order_)
            if (j != i) {
                pairs_[i][j] = hiddenUnder(taken_[i], taken_[j]);
                pairs_[j][i] = hiddenUnder(taken_[j], taken_[i]);
            }
    }

    // The layout standing in places_: its worth at the least (each pair at
    // its better stacking), then whole (the best stack), where the least
    // is better than `than`.
    std::optional<Worth> worthIfBetter(const Worth& than)
    {
        Worth least{};
        for (std::size_t a = 0; a < order_.size(); ++a) {
            const std::size_t i = order_[a];
            least = least + ownWorth(windows_[i], places_[i], fixed_);
            for (std::size_t b = a + 1; b < order_.size(); ++b) {
                const std::size_t j = order_[b];
                const bool onTop = activeOnTop_ && (i == active_ || j == active_);
                least = least + (!onTop         ? leastOf(pairs_[i][j], pairs_[j][i])
                                 : i == active_ ? pairs_[i][j]
                                                : pairs_[j][i]);
            }
        }
        if (!(least < than))
            return std::nullopt;
        Worth whole{};
        for (const std::size_t i : order_)
            whole = whole + ownWorth(windows_[i], places_[i], fixed_);
        whole = whole + bestStack(order_, pairs_, active_, activeOnTop_, nullptr);
        if (!(whole < than))
            return std::nullopt;
        return whole;
    }

    // The search leaves layouts where a window's place depends on others
    // placed after it: each window in turn, the others kept, goes to the
    // place that betters the whole layout most, for a few rounds.
    void better()
    {
        places_ = best_;
        for (const std::size_t i : order_)
            taken_[i] = takenAt(windows_[i], places_[i]);
        for (const std::size_t i : order_)
            pairsOf(i);
        Worth current = bestWorth_;
        bool moved = false;
        for (int round = 0; round < kMostRounds; ++round) {
            bool betterRound = false;
            for (const std::size_t i : order_) {
                std::vector<const Taken*> around;
                for (const Taken& part : fixed_)
                    around.push_back(&part);
                for (const std::size_t j : order_)
                    if (j != i)
                        around.push_back(&taken_[j]);
                QRect bestPlace = places_[i];
                for (const QRect& at : placesBeside(windows_[i], fixed_, around, room_, gap_)) {
                    places_[i] = at;
                    taken_[i] = takenAt(windows_[i], at);
                    pairsOf(i);
                    if (const std::optional<Worth> w = worthIfBetter(current)) {
                        current = *w;
                        bestPlace = at;
                        betterRound = true;
                    }
                }
                places_[i] = bestPlace;
                taken_[i] = takenAt(windows_[i], bestPlace);
                pairsOf(i);
            }
            moved = moved || betterRound;
            if (!betterRound)
                break;
        }
        if (!moved)
            return;
        bestWorth_ = current;
        best_ = places_;
        bestStack(order_, pairs_, active_, activeOnTop_, &bestOrder_);
    }

    // Every window placed: the bound counted each pair at its better
    // stacking; the best stack's worth replaces that.
    void finish(const Worth& sofar)
    {
        Worth total = sofar;
        for (std::size_t a = 0; a < order_.size(); ++a)
            for (std::size_t b = a + 1; b < order_.size(); ++b) {
                const std::size_t i = order_[a], j = order_[b];
                const bool onTop = activeOnTop_ && (i == active_ || j == active_);
                const Worth least = !onTop         ? leastOf(pairs_[i][j], pairs_[j][i])
                                    : i == active_ ? pairs_[i][j]
                                                   : pairs_[j][i];
                for (std::size_t t = 0; t < total.size(); ++t)
                    total[t] -= least[t];
            }
        // Whether the active window goes under another is the stack's.
        total[kActiveUnder] = 0;
        std::vector<std::size_t> order;
        total = total + bestStack(order_, pairs_, active_, activeOnTop_, &order);
        if (found_ && !(total < bestWorth_))
            return;
        found_ = true;
        bestWorth_ = total;
        best_ = places_;
        bestOrder_ = order;
    }

    const std::vector<Placing>& windows_;
    const std::vector<Taken>& fixed_;
    QRect room_;
    int gap_;
    std::vector<std::size_t> order_; // the placing order
    std::size_t active_ = static_cast<std::size_t>(-1);
    bool activeOnTop_ = false;   // the active window opening, shown on top
    std::vector<Taken> anchors_; // each window where it is placed from
    std::vector<QRect> places_;  // on the way down
    std::vector<Taken> taken_;
    std::vector<std::vector<Worth>> pairs_; // [i][j]: i at its place stacked over j at its place
    std::vector<std::vector<Candidate>> candidates_;
    std::vector<std::vector<Worth>> up_, down_;
    long steps_ = 0, limit_ = kMostSteps;
    bool found_ = false;
    Worth bestWorth_{};
    std::vector<QRect> best_;
    std::vector<std::size_t> bestOrder_;
};

} // namespace

Taken takenAt(const Placing& w, const QRect& client)
{
    Taken t{client.marginsAdded(w.frame), w.frame.top(), {}, {}};
    const QSize full = fullOf(w);
    const int cutBy = full.height() - client.height();
    // A face cut shorter shows the part it is scrolled to; a window whose
    // buttons stay at its bottom edge takes them up with it.
    const int shift = cutBy <= 0 ? 0 : w.cut.buttonsAtBottom ? -cutBy : -std::min(w.scrolled, cutBy);
    const QRect inside(QPoint(0, 0), client.size());
    for (const auto& [from, to] : {std::pair{&w.controls, &t.controls}, std::pair{&w.vital, &t.vital}})
        for (const QRect& c : *from)
            if (const QRect seen = c.translated(0, shift).intersected(inside); !seen.isEmpty())
                to->push_back(seen.translated(client.topLeft()));
    return t;
}

std::vector<std::size_t> placingOrder(const std::vector<Placing>& windows)
{
    std::vector<std::size_t> order(windows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto key = [&windows](std::size_t i) {
        const Placing& w = windows[i];
        const QSize full = fullOf(w);
        return std::make_tuple(w.active   ? 0
                               : w.byHand ? 1
                                          : 2,
                               -static_cast<qint64>(full.width()) * full.height(), w.client.y(), w.client.x(),
                               full.width(), full.height(), w.client.height(), w.vital.size(), w.controls.size());
    };
    std::stable_sort(order.begin(), order.end(), [&key](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

namespace {

// A start along one axis and what gave it: the span across the other axis
// that a place must meet for the start to count (none: any place may use
// it, as room's edges and the window's own place).
struct Start {
    int at;
    int from = 0, to = 0;
    bool any = true;
};

// Where a window's fields typed into and its Apply and Close buttons lie:
// a place beside them may cover the rest of its face.
QRect fieldsOf(const Taken& t)
{
    QRect all;
    for (const QRect& c : t.vital)
        all = all.united(c);
    return all;
}

bool meets(const Start& s, int from, int to)
{
    return s.any || (from < s.to && s.from < to);
}

void sortUnique(std::vector<Start>& v)
{
    std::sort(v.begin(), v.end(), [](const Start& a, const Start& b) {
        return std::tie(a.at, a.any, a.from, a.to) < std::tie(b.at, b.any, b.from, b.to);
    });
    v.erase(std::unique(v.begin(), v.end(),
                        [](const Start& a, const Start& b) {
                            return a.at == b.at && (a.any || (a.any == b.any && a.from == b.from && a.to == b.to));
                        }),
            v.end());
}

} // namespace

namespace {

// The places tried for w beside the main window's parts (`fixed`) and the
// frames in `all` (those parts first).
std::vector<QRect> placesBeside(const Placing& w, const std::vector<Taken>& fixed, const std::vector<const Taken*>& all,
                                const QRect& room, int gap)
{
    const QSize full = fullOf(w);
    const QMargins& f = w.frame;
    const QPoint onRoom = frameOnDisplay(QRect(w.client.topLeft(), full), f, room);
    std::vector<QRect> fields;
    fields.reserve(all.size());
    for (const Taken* t : all)
        fields.push_back(fieldsOf(*t));
    // Lefts: its own, room's edges, beside each frame and each field typed
    // into (covering the face up to it), where the place meets it.
    const auto leftsFor = [&](int width) {
        std::vector<Start> xs{
            {w.client.x()}, {onRoom.x()}, {room.x() + f.left()}, {rightEdge(room) - f.right() - width}};
        for (std::size_t a = 0; a < all.size(); ++a) {
            const Taken* t = all[a];
            const int top = t->frame.y() - gap, bottom = bottomEdge(t->frame) + gap;
            xs.push_back({rightEdge(t->frame) + gap + f.left(), top, bottom, false});
            xs.push_back({t->frame.x() - gap - f.right() - width, top, bottom, false});
            if (const QRect& c = fields[a]; !c.isEmpty()) {
                xs.push_back({rightEdge(c) + f.left(), c.y(), bottomEdge(c), false});
                xs.push_back({c.x() - f.right() - width, c.y(), bottomEdge(c), false});
            }
        }
        sortUnique(xs);
        return xs;
    };
    // Tops likewise, and just under each title bar.
    const auto topsFor = [&](int width) {
        std::vector<Start> ys{
            {w.client.y()}, {onRoom.y()}, {room.y() + f.top()}, {bottomEdge(room) - f.bottom() - full.height()}};
        // Cut to its least at room's bottom.
        if (w.cut.shortest > 0)
            ys.push_back({bottomEdge(room) - f.bottom() - w.cut.shortest});
        static_cast<void>(width);
        for (std::size_t a = 0; a < all.size(); ++a) {
            const Taken* t = all[a];
            const int left = t->frame.x() - gap, right = rightEdge(t->frame) + gap;
            ys.push_back({bottomEdge(t->frame) + gap + f.top(), left, right, false});
            ys.push_back({t->frame.y() - gap - f.bottom() - full.height(), left, right, false});
            if (t->bar < t->frame.height())
                ys.push_back({t->frame.y() + t->bar + gap + f.top(), left, right, false});
            if (const QRect& c = fields[a]; !c.isEmpty()) {
                ys.push_back({bottomEdge(c) + f.top(), c.x(), rightEdge(c), false});
                ys.push_back({c.y() - f.bottom() - full.height(), c.x(), rightEdge(c), false});
            }
        }
        sortUnique(ys);
        return ys;
    };

    std::vector<QRect> places;
    const auto add = [&](const QRect& at) {
        if (at.x() - f.left() >= room.x() && at.y() - f.top() >= room.y() &&
            rightEdge(at) + f.right() <= rightEdge(room) && bottomEdge(at) + f.bottom() <= bottomEdge(room))
            places.push_back(at);
    };
    add(w.client);
    // A place counts where it meets what gave its left and what gave its top.
    const auto pairs = [&](int width, int height, const auto& use) {
        const std::vector<Start> ys = topsFor(width);
        for (const Start& x : leftsFor(width)) {
            const int x0 = x.at - f.left(), x1 = x.at + width + f.right();
            for (const Start& y : ys) {
                const int y0 = y.at - f.top(), y1 = y.at + height + f.bottom();
                if (meets(x, y0, y1) && meets(y, x0, x1))
                    use(x.at, y.at);
            }
        }
    };
    pairs(full.width(), full.height(), [&](int x, int y) { add(QRect(QPoint(x, y), full)); });
    // Cut shorter: the heights that end at room's bottom or over a frame or
    // a field typed into under it.
    if (w.cut.shortest > 0 && w.cut.shortest < full.height()) {
        const int width = full.width() + w.cut.widerBy;
        pairs(width, w.cut.shortest, [&](int x, int y) {
            const int column0 = x - f.left(), column1 = x + width + f.right();
            std::vector<int> bottoms{bottomEdge(room)};
            for (std::size_t a = 0; a < all.size(); ++a) {
                const Taken* t = all[a];
                if (rightEdge(t->frame) <= column0 || t->frame.x() >= column1)
                    continue;
                bottoms.push_back(t->frame.y() - gap);
                if (const QRect& c = fields[a]; !c.isEmpty() && rightEdge(c) > column0 && c.x() < column1)
                    bottoms.push_back(c.y());
            }
            for (const int bottom : bottoms) {
                const int h = bottom - f.bottom() - y;
                if (h >= w.cut.shortest && h < full.height())
                    add(QRect(x, y, width, h));
            }
        });
    }
    // Of these, those that cover the least of the main window's parts.
    const auto covered = [&](const QRect& at) {
        qint64 area = 0;
        for (const Taken& part : fixed)
            area += hiddenArea(at.marginsAdded(f), part.frame);
        return area;
    };
    if (!places.empty()) {
        qint64 least = covered(places.front());
        for (const QRect& at : places)
            least = std::min(least, covered(at));
        places.erase(std::remove_if(places.begin(), places.end(), [&](const QRect& at) { return covered(at) > least; }),
                     places.end());
    }
    const auto byPlace = [](const QRect& a, const QRect& b) {
        return std::make_tuple(a.y(), a.x(), a.height(), a.width()) <
               std::make_tuple(b.y(), b.x(), b.height(), b.width());
    };
    std::sort(places.begin(), places.end(), byPlace);
    places.erase(std::unique(places.begin(), places.end()), places.end());
    // Nowhere on room (larger than it): as near to it as it gets.
    if (places.empty())
        places.emplace_back(onRoom, full);
    return places;
}

} // namespace

std::vector<QRect> placesFor(const Placing& w, const std::vector<Taken>& fixed, const std::vector<Taken>& around,
                             const QRect& room, int gap)
{
    std::vector<const Taken*> all;
    for (const std::vector<Taken>* set : {&fixed, &around})
        for (const Taken& t : *set)
            all.push_back(&t);
    return placesBeside(w, fixed, all, room, gap);
}

Layout placeTogether(const std::vector<Placing>& windows, const std::vector<Taken>& fixed, const QRect& room, int gap)
{
    return Search(windows, fixed, room, gap).run();
}

} // namespace placement

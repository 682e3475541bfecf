/*
 * Copies the state of the game after a tick into a row of plain values, and compares or hashes
 * lists of such rows. TraceOf builds a row: SlotRow fills the entry of a wrestler, and a walk of
 * the item list adds the positions. FirstDifference and TraceHash both read slot rows through
 * VisitFields, so one field list serves the comparison and the hash. A row holds no pointers into
 * the game, so traces from separate runs can be set side by side.
 */
#include "support/MatchTrace.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <type_traits>

#include "engine/motion/MotionHeaders.h"
#include "game/GameContext.h"

namespace bex::test {

namespace {

// Values go in as their bytes in memory, so a hash depends on the host's byte order and on the
// width of each type: widening a traced field changes the result even when its value stays the
// same.
class Fnv1a {
public:
    template <typename T>
    void Add(const T& value) {
        // A struct could carry padding bytes with no set value, which would make equal rows hash
        // differently; callers add a struct's members one by one.
        static_assert(std::is_arithmetic_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ ^= b;
            hash_ *= 0x100000001B3ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Calls visit(name, a, b) for every field of two slot rows, in a fixed order.
template <typename Visit>
void VisitFields(const SlotTrace& a, const SlotTrace& b, Visit&& visit) {
    // A field of SlotTrace that is not visited here is missed by both the comparison and the hash.
    // The order matters too: it decides which of several differing fields is reported, and
    // changing it changes every hash.
    visit("loaded", a.loaded, b.loaded);
    visit("action", a.action, b.action);
    visit("lastAction", a.lastAction, b.lastAction);
    visit("moveSlot", a.moveSlot, b.moveSlot);
    visit("moveTable", a.moveTable, b.moveTable);
    visit("moveIndex", a.moveIndex, b.moveIndex);
    visit("position.x", a.position.x, b.position.x);
    visit("position.y", a.position.y, b.position.y);
    visit("position.z", a.position.z, b.position.z);
    visit("facing", a.facing, b.facing);
    // These names pair by index with the gauges list that SlotRow fills; reorder both together.
    static constexpr const char* kGauges[7] = {"Body",       "Spirit", "Momentum",    "Escape",
                                               "HoldDamage", "Stun",   "RecoveryRate"};
    for (size_t g = 0; g < a.gauges.size(); ++g)
        visit(kGauges[g], a.gauges[g], b.gauges[g]);
    visit("partner", a.partner, b.partner);
}

// Bytes print as numbers.
template <typename T>
auto Printable(T value) {
    // A stream would print one-byte integers as characters, so a moveSlot of -1 has to become an
    // int to read as "-1".
    if constexpr (sizeof(T) == 1) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

// Needs a slot whose status is set, since it is dereferenced unchecked; TraceOf passes only what
// Live returned.
SlotTrace SlotRow(GameContext& game, const WrestlerSlot& live) {
    WrestlerSlots& slots = game.wrestlers;
    const WrestlerStatus& status = *live.status;
    SlotTrace s;
    s.loaded = live.loaded != 0;
    s.action = status.action;
    s.lastAction = status.lastAction;
    // A move's address means nothing in another run, so it is stored as owner, table and index.
    // The search goes up from slot 0 through every live slot, not just this one, and the first
    // headers that know the move win. With no move, or none found, moveSlot stays -1 and table and
    // index stay 0.
    for (int owner = 0; status.move && owner < MatchRules::kSlots; ++owner) {
        const WrestlerSlot* holder = slots.Live(owner);
        if (!holder || !holder->motionHeaders) continue;
        const MoveRef ref = holder->motionHeaders->RefOf(status.move);
        if (ref.Empty()) continue;
        s.moveSlot = static_cast<int8_t>(owner);
        s.moveTable = ref.table;
        s.moveIndex = ref.index;
        break;
    }
    s.position = live.position;
    s.facing = live.facing;
    s.gauges = {status.Body,       status.Spirit, status.Momentum,    status.Escape,
                status.HoldDamage, status.Stun,   status.RecoveryRate};
    s.partner = live.partner;
    return s;
}

}  // namespace

std::string FirstDifference(const std::vector<TickTrace>& a, const std::vector<TickTrace>& b) {
    std::ostringstream out;
    // Only the rows both traces have are compared; the lengths come last. Traces of 10 and 12
    // ticks that agree on the first 10 give "ticks: 10 vs 12".
    const size_t rows = std::min(a.size(), b.size());
    for (size_t t = 0; t < rows; ++t) {
        const TickTrace& x = a[t];
        const TickTrace& y = b[t];
        if (x.frame != y.frame) {
            out << "tick " << t << " frame: " << x.frame << " vs " << y.frame;
            return out.str();
        }
        if (x.random != y.random) {
            out << "tick " << t << " random: " << x.random << " vs " << y.random;
            return out.str();
        }
        for (size_t s = 0; s < x.slots.size(); ++s) {
            bool found = false;
            // The visitor cannot stop the walk, so found makes it ignore the fields after the
            // first mismatch.
            VisitFields(x.slots[s], y.slots[s], [&](const char* name, auto u, auto v) {
                if (found || u == v) return;
                found = true;
                out << "tick " << t << " slot " << s << " " << name << ": " << Printable(u)
                    << " vs " << Printable(v);
            });
            if (found) return out.str();
        }
        // Checked before the positions, so that the index below is valid in both lists.
        if (x.items.size() != y.items.size()) {
            out << "tick " << t << " items: " << x.items.size() << " vs " << y.items.size();
            return out.str();
        }
        for (size_t i = 0; i < x.items.size(); ++i) {
            if (x.items[i] == y.items[i]) continue;
            const Vec3& u = x.items[i];
            const Vec3& v = y.items[i];
            out << "tick " << t << " item " << i << ": (" << u.x << ", " << u.y << ", " << u.z
                << ") vs (" << v.x << ", " << v.y << ", " << v.z << ")";
            return out.str();
        }
    }
    if (a.size() != b.size()) out << "ticks: " << a.size() << " vs " << b.size();
    return out.str();
}

TickTrace TraceOf(GameContext& game, int frame) {
    TickTrace row;
    row.frame = frame;
    row.random = game.random.State();
    // A slot that is not live keeps the default row, with loaded false and moveSlot -1, so the
    // slot index always matches the array index.
    for (int i = 0; i < MatchRules::kSlots; ++i) {
        if (const WrestlerSlot* live = game.wrestlers.Live(i))
            row.slots[static_cast<size_t>(i)] = SlotRow(game, *live);
    }
    for (const ItemInstance* item = game.items.Head(); item; item = item->next)
        row.items.push_back(item->position);
    return row;
}

uint64_t TraceHash(const std::vector<TickTrace>& trace) {
    Fnv1a hash;
    for (const TickTrace& row : trace) {
        hash.Add(row.frame);
        hash.Add(row.random);
        for (const SlotTrace& s : row.slots) {
            // The row is passed as both sides and the second value ignored, which reuses the
            // comparison's field list for hashing.
            VisitFields(s, s, [&](const char*, auto u, auto) { hash.Add(u); });
        }
        for (const Vec3& p : row.items) {
            hash.Add(p.x);
            hash.Add(p.y);
            hash.Add(p.z);
        }
    }
    return hash.Value();
}

}  // namespace bex::test

#include "app/series.h"

#include "plot/masterion.h"
#include "plot/otherligand.h"
#include "plot/precipitation.h"

#include <stdexcept>
#include <string>

namespace shell {

namespace {

// The series is the last index of every per-series table, so in the flat
// storage the elements of one series lie a whole series row apart.
template <class T, long long... Bounds>
void copyLastIndex(Module1::Arr<T, Bounds...>& table, Module1::Integer from, Module1::Integer to)
{
    using Table = Module1::Arr<T, Bounds...>;
    constexpr long long series = Table::bound(sizeof...(Bounds) - 1) + 1;
    constexpr long long total = ((Bounds + 1) * ...);
    T* data = table.data();
    for (long long row = 0; row < total; row += series)
        data[row + to] = data[row + from];
}

} // namespace

void copySeries(Module1::Integer from, Module1::Integer to)
{
    using namespace Module1;
    for (Integer s : {from, to})
        if (s < 1 || s > 20)
            throw std::out_of_range("series " + std::to_string(s) + " outside 1..20");
    if (from == to)
        return;
    auto copy = [from, to](auto&... tables) { (copyLastIndex(tables, from, to), ...); };
    // Acid-base
    copy(Ka, Kalog, Kw, nK, C, B, mL, chargeH, counter, ab, H, nH);
    // Metal-ligand
    copy(Kf, Kflog, Kfblog, CM, CL, L, pLog, aN, F0prime, chargeM, chargeL, chargeB, nL);
    // Shared switches
    copy(ionicstrength, iDavies, dlc);
    // Master ion and solubility
    copy(Ks, Ksparsed, Kslog, Kspreclog, masterion, constantspeciesname, constantspeciesvalue);
    // Redox
    copy(EE, ER, EH, nK2, iMs, pH, ref, ior, iel, speciesname);
    // Typed texts and species labels
    copy(Katext, Kftext, Kfbtext, Ktext, Kstext, EEtext, ERtext, EHtext, cyclic, HA);
}

} // namespace shell

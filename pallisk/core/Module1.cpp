/*
 * Holds the access to the shared model, the combination counts and the arithmetic over the
 * condition set. condMenuChecks, condTotOf and AzzeraCondizioni walk the same counts and bounds,
 * so a new condition has to be added to all three.
 */
#include "pallisk/core/Module1.h"

#include "program/model.h"

#include <cmath>

namespace pallisk {

Module1& model() {
    return program::programModel<Module1>();
}

void resetModelForTests() {
    program::resetProgramModel<Module1>();
}

double Fattoriale(int n) {
    // A double holds products that outgrow 32 bits, as 13! = 6227020800 already does.
    double f = 1;
    for (int i = n; i >= 1; --i)
        f *= i;
    return f;
}

double Combinazioni(int n, int k) {
    double p = 1;
    // Multiplies the k factors from n downwards: for n = 7, k = 6 this is 5040, and 5040 / 720 =
    // 7. When 0 <= n < k one factor is 0, so the result is 0.
    for (int i = n; i >= n - k + 1; --i)
        p *= i;
    return p / Fattoriale(k);
}

Long CombinazioniLong(int n, int k) {
    // Every product of the programs' sizes (at most 90 numbers, six a sestina) is exact in double
    // precision, so rounding only removes the division's last bit.
    return static_cast<Long>(std::nearbyint(Combinazioni(n, k)));
}

int UnoSeVero(const vb::Variant& v) {
    if (v.isEmpty() || v.isNull()) return 0;
    return v.toBool() ? 1 : 0;
}

CondMenuChecks condMenuChecks(const Condizioni& c) {
    CondMenuChecks k{};
    long long somme = 0;
    // The sums run in 64 bits, so adding several 32-bit bounds cannot overflow.
    for (std::size_t i = 1; i <= 3; ++i)
        somme += static_cast<long long>(c.sommaMin(i)) + c.sommaMax(i);
    k[static_cast<std::size_t>(CondMenu::Fissi)] = c.nFissi > 0;
    k[static_cast<std::size_t>(CondMenu::Consecutivita)] = static_cast<long long>(c.consMin) + c.consMax > 0;
    k[static_cast<std::size_t>(CondMenu::Interruzioni)] = static_cast<long long>(c.intMin) + c.intMax > 0;
    k[static_cast<std::size_t>(CondMenu::Somme)] = somme > 0;
    // "At most 0 even numbers" is stored as pariMax = 1, so even that limit gives a sum above 0
    // and checks the entry.
    k[static_cast<std::size_t>(CondMenu::Pari)] = static_cast<long long>(c.pariMin) + c.pariMax > 0;
    k[static_cast<std::size_t>(CondMenu::Distanze)] =
        static_cast<long long>(c.distMin) + c.distMax + c.distPariMin + c.distPariMax > 0;
    k[static_cast<std::size_t>(CondMenu::Sezioni)] = c.nSezioni > 0;
    return k;
}

Long condTotOf(const Condizioni& c) {
    // Two fixed numbers, consMax 3 and one group give 2 + 3 + 1 = 6. The groups' own bounds sezMin
    // and sezMax are not counted.
    long long t = static_cast<long long>(c.nFissi) + c.consMin + c.consMax + c.intMin + c.intMax;
    for (std::size_t i = 1; i <= 3; ++i)
        t += static_cast<long long>(c.sommaMin(i)) + c.sommaMax(i);
    t += static_cast<long long>(c.pariMin) + c.pariMax + c.distPariMin + c.distPariMax + c.distMin +
         c.distMax + c.nSezioni;
    return static_cast<Long>(t);
}

void AzzeraCondizioni(Module1& m) {
    Condizioni& c = m.cond;
    c.nFissi = 0;
    c.consMin = c.consMax = 0;
    c.intMin = c.intMax = 0;
    for (std::size_t i = 1; i <= 3; ++i)
        c.sommaMin(i) = c.sommaMax(i) = 0;
    c.pariMin = c.pariMax = 0;
    c.distPariMin = c.distPariMax = 0;
    c.distMin = c.distMax = 0;
    c.nSezioni = 0;
    c.condTot = 0;
    m.condImpostate = true;
    // All six groups are cleared whatever nSezioni was, so each list starts with its ending 0.
    for (std::size_t g = 1; g <= 6; ++g) {
        for (std::size_t p = 1; p <= 90; ++p)
            c.sezioni(g, p) = 0;
        c.sezMin(g) = c.sezMax(g) = 0;
    }
}

} // namespace pallisk

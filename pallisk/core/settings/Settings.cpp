/*
 * Copies the settings rows into the model in two stages: conversions into locals, which may throw,
 * and then the assignments. The row's ID links the two stages.
 */
#include "pallisk/core/settings/Settings.h"

#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "vb/strings.h"

#include <array>

namespace pallisk {

void ini_load(Module1& m, const std::string& app_path) {
    const program::SettingsRows rows =
        program::SettingsRows::read(app_path + kSettingsFile, connect(PasswordKey::Settings), kSettingsRows);

    // Everything is converted first and stored at the end: a failure leaves the model untouched.
    const Long prezzo = rows.leadingLong(1, program::kPriceLimits);
    const std::string fileSqd = vb::trim(rows.text(2));
    // One slot more than there are rows, so that an ID is its own index. Slots 0 to 2 stay 0,
    // because rows 1 and 2 have their own locals.
    std::array<Long, kSettingsRows + 1> n{};
    for (int id = 3; id <= kSettingsRows; ++id)
        n[static_cast<std::size_t>(id)] =
            id == 4 ? rows.leadingInteger(4, program::kSeasonLimits) : rows.leadingLong(id);

    m.prezzo = prezzo;
    m.fileSqd = fileSqd;
    m.usaDefault = n[3];
    m.anno0 = n[4];
    m.origX = n[5];
    m.origY = n[6];
    m.distOriz = n[7];
    m.distVert = n[8];
    m.stampaConcorso = n[9];
    m.coloreAlto1 = n[10];
    m.coloreBasso1 = n[11];
    m.coloreFont1 = n[12];
    m.coloreAlto2 = n[13];
    m.coloreBasso2 = n[14];
    m.coloreFont2 = n[15];
}

} // namespace pallisk

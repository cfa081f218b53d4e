#pragma once
// The questions the programs' main windows ask alike, through the dialog gateway. Each returns
// whether the user chose to go on.

namespace program {

// "Attenzione: questa operazione inizializzerà il sistema. Continuare ?" before "Nuovo" (OK or
// Cancel, titled "Avvertenza").
bool confirmNewSystem();
// "Sostituire il sistema corrente ?" before "Apri" replaces a system changed since its
// development (Yes or No, titled "Apri").
bool confirmReplaceSystem();
// "Sei sicuro di voler uscire ?" before the program ends (Yes or No, titled "Uscita dal
// programma").
bool confirmExit();

} // namespace program

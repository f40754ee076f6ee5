#pragma once

namespace kolmatra {

struct contexto;

// "Salvar Cálculo": the save dialog in `ficheros`, then the open record
// written as a calculation file. Cancelling writes nothing; a failure is
// shown in an OK box.
void salvar_calculo(contexto& ctx);

// "Abrir Cálculo": closes every screen, shows the open dialog in `ficheros`
// and makes the record from the chosen file; then enters loaded-calculation
// mode and opens the results screen of the file's installation kind. A file
// not beginning with "B" is ignored; a damaged one is refused with a message.
void abrir_fic(contexto& ctx);

}  // namespace kolmatra

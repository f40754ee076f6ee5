#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "calculation/calculo_bt.h"
#include "results/valores_informe.h"
#include "sizing/estado_motor.h"

class QPrinter;
class QTextDocument;
class QWidget;

namespace kolmatra {

// The report: a layout of informes/ (HTML with {{name}} slots) filled with
// the named values and laid out by QTextDocument for an A4 page.
//
// Slots: {{name}} takes the value's text; src="{{name}}" takes the picture
// whose path the value holds, or nothing when it cannot be read;
// {{?ver}} ... {{/ver}} keeps its content only when `ver` is true.

// A path stored in the record as it stands when the file exists; otherwise
// the file of the same name in `carpeta` of the program folder (a
// calculation made on another machine); empty for an empty path.
std::filesystem::path localizar_fichero(const std::string& guardada,
                                        const std::filesystem::path& directorio_p,
                                        const std::string& carpeta);

// The legend, personal.txt and the program folder as the report reads them;
// a stored legend path that does not exist falls back to the file of the
// same name in archivos/Leye_BT.
entrada_informe leer_entrada_informe(const calculo_bt& registro, const std::filesystem::path& directorio_p);

// The layout's file in the program folder.
std::filesystem::path ruta_formato_informe(const std::filesystem::path& directorio_p,
                                           variante_motor variante);

// The layout filled; nullptr and a message for the user in `error` when the
// layout cannot be read.
std::unique_ptr<QTextDocument> preparar_informe(const std::filesystem::path& directorio_p,
                                                variante_motor variante, const valores_informe& valores,
                                                std::string& error);

// The layout's text with every slot filled; pictures are added to
// `documento` as resources.
QString rellenar_formato(const QString& formato, const valores_informe& valores,
                         const std::filesystem::path& directorio_p, QTextDocument& documento);

// A4 portrait with the report's margins.
void preparar_impresora(QPrinter& impresora);

// Writes the document as a PDF file; false when it cannot be written.
bool imprimir_pdf(QTextDocument& documento, const std::filesystem::path& fichero);

// The preview; printing from it asks for the printer.
void vista_previa_informe(QTextDocument& documento, QWidget* padre);

}  // namespace kolmatra

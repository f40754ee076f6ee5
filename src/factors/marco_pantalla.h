#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace kolmatra {

struct contexto;

// Caption and program icon of a factor screen or tray dialog.
void preparar_ventana(QWidget& ventana, const contexto& ctx, const QString& titulo);
// The maker's logo of kolmatra/; an empty label when the picture is missing.
QLabel* logo_fabricante(const contexto& ctx, QWidget* padre);
// A push button with its objectName.
QPushButton* boton(const QString& texto, const QString& nombre, QWidget* padre);
// Centres a top-level window on its screen at its size hint.
void centrar(QWidget& ventana);

}  // namespace kolmatra

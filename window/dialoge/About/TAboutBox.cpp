// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TAboutBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "Bilder.h"
#include "Farben.h"
#include "Fensterlage.h"
#include "LesoplanVersion.h"
#include "QtUtf8.h"
#include "Schriften.h"
#include "Vorlesetext.h"

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    // The classic dialog's blanks, with the version of the build.
    ui.Version->setText(QStringLiteral("   Lesoplan     Ver.") +
                        QString::fromUtf8(lesoplan::Version.data(), static_cast<qsizetype>(lesoplan::Version.size())));
    ui.ProgramIcon->setPixmap(bilder::haendedruck());
    ui.OKButton->setIcon(bilder::ok());
    setFixedSize(298, 196);
    setFont(schriften::System(13));
    knopfflaecheAlsHintergrund(*this);

    for (QLabel* label : ui.Panel1->findChildren<QLabel*>()) {
        schriften::setzen(*label, schriften::MsSansSerifFett(11), farben::Schwarz, QPalette::WindowText);
        if (!label->wordWrap() && label != ui.ProgramIcon) {
            label->adjustSize();
        }
    }
    ui.OKButton->setFont(schriften::MsSansSerifFett(11));
    // What the picture shows, for a screen reader.
    ui.ProgramIcon->setAccessibleName(QStringLiteral("Händedruck"));
    // What a screen reader says, without the marks it reads out as words
    // («Doppelpunkt»); the name's two lines as one, for Orca leaves out
    // a line of fewer than three words.
    const auto vorlesen = [](const QString& text) {
        return QString::fromStdString(lesoplan::vorlesetext(alsUtf8(text)));
    };
    ui.ProductName->setAccessibleName(vorlesen(ui.ProductName->text() + QLatin1Char(' ') + ui.Label1->text()));
    ui.Copyright->setAccessibleName(vorlesen(ui.Copyright->text()));
    ui.Comments->setAccessibleName(vorlesen(ui.Comments->text()));

    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::changeEvent(QEvent* ereignis)
{
    QDialog::changeEvent(ereignis);
    if (ereignis->type() != QEvent::WindowStateChange || !isMinimized()) {
        return;
    }
    // Some window managers offer a minimise button whatever the hints say.
    // Brought back once the window system has finished minimising, along
    // with the main window if it went too.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !isMinimized()) {
            return;
        }
        if (QWidget* eltern = parentWidget(); eltern != nullptr && eltern->isMinimized()) {
            eltern->showNormal();
        }
        showNormal();
        raise();
        activateWindow();
    });
}

void TAboutBox::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void TAboutBox::showEvent(QShowEvent* ereignis)
{
    aufBildschirmZentrieren(*this);
    ui.OKButton->setFocus();
    QDialog::showEvent(ereignis);
}

// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stellenwerttafel.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <string>
#include <vector>

#include "Stellenwerte.h"
#include "Vorlesetext.h"

namespace {

constexpr int ZeileAntwort = 0;
constexpr int ZeileRichtig = 1;
// Set on the cells of a marked column.
constexpr int MarkeRolle = Qt::UserRole + 1;
// Set on the cells of the units of a group other than the last.
constexpr int GruppenendeRolle = Qt::UserRole + 2;

// Draws a thick frame around the cells that differ.
class Markierung : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(maler, option, index);
        maler->save();
        // A line between the groups of three, as the digits are grouped
        // when they are written.
        if (index.data(GruppenendeRolle).toBool()) {
            maler->setPen(QPen(option.palette.color(QPalette::Mid), 2));
            maler->drawLine(option.rect.topRight(), option.rect.bottomRight());
        }
        if (!index.data(MarkeRolle).toBool()) {
            maler->restore();
            return;
        }
        constexpr int dicke = 3;
        maler->setPen(QPen(option.palette.color(QPalette::WindowText), dicke));
        maler->setBrush(Qt::NoBrush);
        maler->drawRect(option.rect.adjusted(dicke / 2 + 1, dicke / 2 + 1, -(dicke / 2 + 1), -(dicke / 2 + 1)));
        maler->restore();
    }
};

QString ziffer(char zeichen)
{
    return zeichen == '\0' ? QString() : QString(QChar::fromLatin1(zeichen));
}

} // namespace

Stellenwerttafel::Stellenwerttafel(QWidget* parent) : QTableWidget(2, 0, parent)
{
    setObjectName(QStringLiteral("Stellenwerttafel"));
    setAccessibleName(QStringLiteral("Stellenwerttafel"));
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSize(Punktgroesse);
    setFont(schrift);
    horizontalHeader()->setFont(schrift);
    verticalHeader()->setFont(schrift);
    setVerticalHeaderLabels({QStringLiteral("deine Zahl"), QStringLiteral("richtig")});
    setItemDelegate(new Markierung(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
}

void Stellenwerttafel::zeigen(std::string_view richtig, std::string_view antwort)
{
    const std::size_t stellen =
        std::min(std::max({richtig.size(), antwort.size(), std::size_t{1}}), lesoplan::StellenwerteHoechstens);
    clearContents();
    setColumnCount(static_cast<int>(stellen));
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics mass(fett);
    const QFontMetrics kopfmass(horizontalHeader()->font());
    const int mindestbreite = mass.horizontalAdvance(QStringLiteral("0")) * 2;
    // The same places the sentence beside the table names.
    const std::vector<std::size_t> abweichend = lesoplan::abweichendeStellen(richtig, antwort);
    // The highest place stands to the left, as it is written.
    for (std::size_t stelle = 0; stelle < stellen; ++stelle) {
        const int spalte = static_cast<int>(stellen - 1 - stelle);
        auto* kopf = new QTableWidgetItem(QString::fromStdString(lesoplan::stellenKuerzel(stelle)));
        kopf->setData(Qt::AccessibleTextRole, QString::fromStdString(lesoplan::stellenName(stelle)));
        setHorizontalHeaderItem(spalte, kopf);
        setColumnWidth(spalte,
                       std::max(mindestbreite, kopfmass.horizontalAdvance(kopf->text()) + kopfmass.averageCharWidth()));

        const char gegeben = lesoplan::zifferAnStelle(antwort, stelle);
        const char soll = lesoplan::zifferAnStelle(richtig, stelle);
        const bool anders = std::binary_search(abweichend.begin(), abweichend.end(), stelle);
        for (const auto& [zeile, zeichen] : {std::pair{ZeileAntwort, gegeben}, std::pair{ZeileRichtig, soll}}) {
            auto* zelle = new QTableWidgetItem(ziffer(zeichen));
            zelle->setTextAlignment(Qt::AlignCenter);
            zelle->setData(MarkeRolle, anders);
            zelle->setData(GruppenendeRolle, stelle > 0 && stelle % 3 == 0);
            zelle->setFont(anders ? fett : font());
            if (anders) {
                zelle->setData(Qt::AccessibleDescriptionRole, QStringLiteral("anders"));
            }
            // A digit alone, with Orca's full stop after it, is read as
            // an ordinal («9.» as «neunte»).
            zelle->setData(Qt::AccessibleTextRole,
                           zeichen == '\0' ? QStringLiteral("leer")
                                           : QString::fromStdString(lesoplan::vorlesetext(std::string(1, zeichen))));
            setItem(zeile, spalte, zelle);
        }
    }
    const int hoehe = mass.height() * 2;
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        setRowHeight(zeile, hoehe);
    }
    updateGeometry();
    setFixedSize(sizeHint());
}

bool Stellenwerttafel::markiert(int stelle) const
{
    const int spalte = columnCount() - 1 - stelle;
    const QTableWidgetItem* zelle = item(ZeileRichtig, spalte);
    return zelle != nullptr && zelle->data(MarkeRolle).toBool();
}

QSize Stellenwerttafel::sizeHint() const
{
    int breite = verticalHeader()->sizeHint().width() + 2 * frameWidth();
    for (int spalte = 0; spalte < columnCount(); ++spalte) {
        breite += columnWidth(spalte);
    }
    int hoehe = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        hoehe += rowHeight(zeile);
    }
    return {breite, hoehe};
}

#include "MemoZeilen.h"

#include <QPlainTextEdit>

void MemoZeilen::Anhaengen(const lesoplan::KurzText& zeile)
{
    memo_.appendPlainText(QString::fromStdString(zeile.alsUtf8()));
}

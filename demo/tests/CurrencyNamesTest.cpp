// The window's lists (in its stored description) and the command line's currency table give each
// currency the same code and map it to the same enumerator: tables that cannot be checked at
// compile time, checked against each other here. (The names differ: the window keeps its own
// list texts, the command line writes them as German spells them.)

#include "Application.h"
#include "Currencies.h"
#include "Monvera.h"
#include "NumberSettings.h"
#include "Unit1.h"

#include <QComboBox>
#include <QTest>

class CurrencyNamesTest : public QObject {
    Q_OBJECT

private slots:
    void listsAndCommandLineAgree();

private:
    int argc_ = 0;
};

namespace {

// "Deutsche Mark (DEM)" → "DEM"
std::string CodeOf(const QString& item) { return item.section('(', 1).chopped(1).toStdString(); }

} // namespace

void CurrencyNamesTest::listsAndCommandLineAgree()
{
    TApplication application(argc_, nullptr);
    NumberSettings() = BuiltForNumberSettings();
    TForm1* form = application.CreateForm<TForm1>();
    const TCurrencyTable table;
    for (int position = 0; position < form->ComboBox1->count(); ++position) {
        form->ComboBox1->setCurrentIndex(position);
        form->ComboBox2->setCurrentIndex(position);
        form->Calculate(form);
        const TCurrency* input = table.Find(CodeOf(form->ComboBox1->itemText(position)));
        const TCurrency* output = table.Find(CodeOf(form->ComboBox2->itemText(position)));
        QVERIFY(input != nullptr && output != nullptr);
        QCOMPARE(input->Input, form->Monvera1->InputCurrency());
        QCOMPARE(output->Output, form->Monvera1->OutputCurrency());
        QCOMPARE(CodeOf(form->ComboBox1->itemText(position)), CurrencyCode(form->Monvera1->InputCurrency()));
        QCOMPARE(CodeOf(form->ComboBox2->itemText(position)), CurrencyCode(form->Monvera1->OutputCurrency()));
    }
    delete form;
}

QTEST_APPLESS_MAIN(CurrencyNamesTest)
#include "CurrencyNamesTest.moc"

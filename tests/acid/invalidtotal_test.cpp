// A pH solve whose total is no amount reports the failure text, not a pH.
#include "acidfixture.h"
#include "model/numtext.h"

using namespace Module1;

TEST_F(AcidTest, NegativeTotalGivesNoAnswerInsteadOfAPh)
{
    WindowKaDialog& w = openFor(6);
    w.CheckboxLogK->setChecked(false);
    for (QLineEdit* e : w.EditField2)
        e->setText(QString());
    w.EditField2[0]->setText("1.75e-5");
    w.EditFieldKw->setText("1e-14");
    for (const char* total : {"-5", "-0.1"}) {
        SCOPED_TRACE(total);
        w.EditField1->setText(QString::fromLatin1(total));
        w.PushButton4->click();
        EXPECT_EQ(cursor_pos, " No answer found.");
        EXPECT_EQ(icursor, 2);
        EXPECT_FALSE(w.Label4->isHidden());
    }
    // 0.1 M acetic acid, Ka 1.75e-5: [H+] = (-Ka + sqrt(Ka^2 + 4 Ka C))/2,
    // pH 2.881 (weak-acid closed form).
    w.EditField1->setText("0.1");
    w.PushButton4->click();
    EXPECT_EQ(cursor_pos, "2.881");
}

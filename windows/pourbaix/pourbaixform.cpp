#include "windows/pourbaix/pourbaixform.h"

#include <cmath>

#include "model/numtext.h"

namespace pourbaix {

using namespace Module1;

void storeForm(const Form& form, Integer s)
{
    EHtext(0, 0, s) = name(3);
    for (int i = 0; i <= kOther; ++i) {
        EHtext(1, i, s) = form.names[i];
        speciesname(i, s) = form.names[i];
    }
    for (int r = 1; r <= kRows; ++r) {
        EHtext(2, r, s) = form.electrons[r];
        EHtext(3, r, s) = form.master[r];
        EHtext(4, r, s) = form.potential[r];
        EHtext(5, r, s) = form.water[r];
    }
    EHtext(0, 1, s) = form.emax;
    EHtext(0, 2, s) = form.emin;
    maxy = valSingle(form.emax);
    miny = valSingle(form.emin);
    // The last named row, not a count: empty rows before it stay in range.
    nK(s) = 0;
    for (int r = 1; r <= kRows; ++r) {
        if (!form.names[r].isEmpty())
            nK(s) = r;
        EH(0, r, s) = valSingle(form.potential[r]);
        EH(1, r, s) = valSingle(form.electrons[r]);
        EH(2, r, s) = valSingle(form.master[r]);
        EH(3, r, s) = valSingle(form.water[r]);
    }
}

Form formOf(Integer s)
{
    Form form;
    for (int i = 0; i <= kOther; ++i)
        form.names[i] = EHtext(1, i, s);
    for (int r = 1; r <= kRows; ++r) {
        form.electrons[r] = EHtext(2, r, s);
        form.master[r] = EHtext(3, r, s);
        form.potential[r] = EHtext(4, r, s);
        form.water[r] = EHtext(5, r, s);
    }
    form.emax = EHtext(0, 1, s);
    form.emin = EHtext(0, 2, s);
    return form;
}

namespace {

struct Row {
    const char* species;
    const char* water;
    const char* master;
    const char* electrons;
    const char* potential;
};

Example build(const char* title, const char* element, std::initializer_list<Row> rows)
{
    Example e;
    e.name = QString::fromLatin1(title);
    e.form.names[0] = QString::fromLatin1(element);
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        e.form.names[r] = QString::fromLatin1(row.species);
        e.form.water[r] = QString::fromLatin1(row.water);
        e.form.master[r] = QString::fromLatin1(row.master);
        e.form.electrons[r] = QString::fromLatin1(row.electrons);
        e.form.potential[r] = QString::fromLatin1(row.potential);
    }
    e.form.names[kMasterIon] = QStringLiteral("H+");
    e.form.names[kOther] = QStringLiteral("H2O");
    e.form.emax = QStringLiteral("2");
    e.form.emin = QStringLiteral("-2");
    return e;
}

} // namespace

const Example& example(int number)
{
    // Each row is the element's balanced oxidation to the species, with the
    // standard potential of its reduction, 25 C, as textbooks tabulate them
    // from the NBS Gibbs energies of formation (Wagman et al., J. Phys.
    // Chem. Ref. Data 11, Suppl. 2, 1982); e.g. S + 2 H+ + 2 e- = H2S
    // 0.144 V, Fe+2 + 2 e- = Fe -0.440 V, Fe+3 + 3 e- = Fe -0.036 V.
    static const Example sulfur = build("Sulfur", "S(s)",
                                        {{"HSO4-", "4", "-7", "-6", "0.333"},
                                         {"SO4-2", "4", "-8", "-6", "0.353"},
                                         {"H2S", "0", "2", "2", "0.144"},
                                         {"HS-", "0", "1", "2", "-0.062"},
                                         {"S-2", "0", "0", "2", "-0.444"}});
    static const Example iron = build("Iron", "Fe(s)",
                                      {{"Fe+2", "0", "0", "-2", "-.440"},
                                       {"Fe+3", "0", "0", "-3", "-.0363"},
                                       {"Fe(OH)2(s)", "2", "-2", "-2", "-0.049"},
                                       {"Fe(OH)3(s)", "3", "-3", "-3", "0.0547"},
                                       {"FeO4-2", "4", "-8", "-6", "1.08"}});
    return number == 1 ? sulfur : iron;
}

namespace {

const QString kPlus = QStringLiteral(" \\+ ");

// A coefficient as drawn: with a backslash so that Module1::subscript shows
// it plain, except a number with a decimal point and no sign, which it
// shows plain already (the mark would show).
QString coefficientWord(const QString& text)
{
    const bool plainAlready = text.contains(u'.') && !text.contains(u'+') && !text.contains(u'-');
    return plainAlready ? text : u'\\' + text;
}

// The text of one term: nothing for 0, the name alone for 1 or -1, else
// the coefficient (as typed when positive, |c| when negative) and the name.
QString termText(double c, const QString& typed, const QString& name, bool electrons)
{
    if (c == 0)
        return QString();
    QString number;
    if (c != 1 && c != -1)
        number = coefficientWord(c > 0 ? typed : str(std::abs(c)));
    if (electrons)
        return kPlus + (number.isEmpty() ? QString() : number + u' ') + QStringLiteral("e-");
    return kPlus + (number.isEmpty() ? QString() : number + u' ') + name;
}

} // namespace

QString halfReaction(const Form& form, int r)
{
    const QString& element = form.names[0];
    const QString& species = form.names[r];
    const double w = val(form.water[r]), h = val(form.master[r]), e = val(form.electrons[r]);
    const QString& other = form.names[kOther];
    const QString& ion = form.names[kMasterIon];
    auto side = [&](bool positive, bool withElectrons) {
        QString out;
        if ((w > 0) == positive && w != 0)
            out += termText(w, form.water[r], other, false);
        if ((h > 0) == positive && h != 0)
            out += termText(h, form.master[r], ion, false);
        if (withElectrons && (e > 0) == positive && e != 0)
            out += termText(e, form.electrons[r], QString(), true);
        return out;
    };
    if (e < 0)
        return species + side(false, true) + QStringLiteral(" = ") + element + side(true, false);
    QString out = element + side(true, true);
    if (!species.isEmpty())
        out += QStringLiteral(" = ") + species;
    return out + side(false, false);
}

} // namespace pourbaix

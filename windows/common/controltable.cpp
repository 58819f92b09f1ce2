/*
 * Turns table rows into Qt widgets and records them by designer name and set index. The free
 * functions build rows and make creates one widget per kind. buildControls walks the table in
 * order and places each control in the window or in a group box built by an earlier row. It then
 * styles and fits the control's text, registers the control, binds it to its window member and
 * finally chains the Tab order. The text helpers read and write any kind's caption through one
 * call and refit it afterwards.
 */
#include "windows/common/controltable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <stdexcept>

#include "windows/common/fitting.h"

QWidget* ControlRegistry::find(const QString& name, int index) const
{
    // An unknown name or index gives nullptr; a control outside any set is looked up with index
    // -1.
    const auto it = byName_.find({name, index});
    return it == byName_.end() ? nullptr : it->second;
}

void ControlRegistry::add(const QString& name, int index, QWidget* control)
{
    // A repeated name and index replaces the map entry, while order_ keeps both controls.
    byName_[{name, index}] = control;
    order_.push_back(control);
}

namespace {

ControlRow row(ControlKind kind, const QString& name, const QRect& rect, const QString& text)
{
    ControlRow c;
    c.name = name;
    c.kind = kind;
    c.rect = rect;
    c.text = text;
    return c;
}

} // namespace

ControlRow label(const QString& name, const QRect& rect, const QString& text)
{
    return row(ControlKind::Label, name, rect, text);
}
ControlRow field(const QString& name, const QRect& rect, const QString& text)
{
    return row(ControlKind::Field, name, rect, text);
}
ControlRow button(const QString& name, const QRect& rect, const QString& text)
{
    return row(ControlKind::Button, name, rect, text);
}
ControlRow checkBox(const QString& name, const QRect& rect, const QString& text)
{
    return row(ControlKind::CheckBox, name, rect, text);
}
ControlRow radio(const QString& name, int index, const QRect& rect, const QString& text)
{
    // Radio buttons always belong to an indexed set, so the row gets its index here.
    return row(ControlKind::Radio, name, rect, text).member(index);
}
ControlRow group(const QString& name, const QRect& rect, const QString& text)
{
    return row(ControlKind::Group, name, rect, text);
}
ControlRow popup(const QString& name, const QRect& rect, const QStringList& items)
{
    // Items are joined by line breaks here and split again in make.
    return row(ControlKind::Popup, name, rect, items.join(u'\n'));
}
ControlRow separator(const QString& name, const QRect& rect)
{
    return row(ControlKind::Separator, name, rect, QString());
}

namespace {

Qt::Alignment horizontal(unsigned flags)
{
    // Centred is tested first, so it wins when both alignment flags are set.
    if (flags & look::Centred)
        return Qt::AlignHCenter;
    if (flags & look::RightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QWidget* make(const ControlRow& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Labels show what was typed or sent as it is ("99<b>", a
        // server's reply), never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(row.text);
        // Captions sit at the top of their area, as a fixed layout expects.
        label->setAlignment(horizontal(row.look) | Qt::AlignTop);
        label->setWordWrap((row.look & look::MultiLine) != 0);
        if (row.look & look::Red) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, QColor(255, 0, 0));
            label->setPalette(p);
        }
        return label;
    }
    case ControlKind::Field: {
        auto* field = new QLineEdit(parent);
        // White with black text in every appearance.
        QPalette p = field->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        field->setPalette(p);
        field->setText(row.text);
        field->setAlignment(horizontal(row.look));
        field->setFocusPolicy(Qt::StrongFocus);
        // A text the program writes shows its start, not its tail.
        QObject::connect(field, &QLineEdit::textChanged, field, [field] {
            // A field the user is typing in keeps its cursor where it is.
            if (!field->hasFocus())
                field->setCursorPosition(0);
        });
        return field;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(row.text, parent);
        button->setAutoDefault(false);
        button->setDefault((row.look & look::Default) != 0);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(row.text, parent);
        box->setChecked((row.look & look::Selected) != 0);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    }
    case ControlKind::Radio: {
        auto* radio = new QRadioButton(row.text, parent);
        radio->setChecked((row.look & look::Selected) != 0);
        radio->setFocusPolicy(Qt::NoFocus);
        return radio;
    }
    case ControlKind::Group: {
        auto* group = new QGroupBox(row.text, parent);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case ControlKind::Popup: {
        auto* popup = new QComboBox(parent);
        // An empty string would split into one empty item, so an empty list adds none.
        if (!row.text.isEmpty())
            popup->addItems(row.text.split(u'\n'));
        popup->setFocusPolicy(Qt::NoFocus);
        return popup;
    }
    case ControlKind::Separator: {
        auto* line = new QFrame(parent);
        // A square rectangle counts as wide and gets a horizontal line.
        line->setFrameShape(row.rect.width() >= row.rect.height() ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    }
    return nullptr;
}

} // namespace

void buildControls(QWidget* window, const std::vector<ControlRow>& table, ControlRegistry& registry)
{
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (const ControlRow& row : table) {
        QWidget* parent = window;
        QRect rect = row.rect;
        if (!row.parent.isEmpty()) {
            parent = registry.find(row.parent);
            if (parent == nullptr)
                throw std::logic_error("control table: group box not built before its member");
            // Rows give window coordinates, also inside a group box.
            rect.translate(-parent->geometry().topLeft());
        }
        // After the shift, a member row at (25, 50) in a box at (20, 30) sits at (5, 20) inside
        // the box.
        QWidget* control = make(row, parent);
        // Set members are named like "Name(2)", while other controls keep the bare name.
        control->setObjectName(row.index < 0 ? row.name : row.name + QStringLiteral("(%1)").arg(row.index));
        control->setGeometry(rect);
        // A member of a group box takes its own style, not the box's: a bold
        // caption of the box leaves its radio buttons plain.
        if (row.fontSize > 0 || (row.look & (look::Bold | look::Italic)) || parent != window) {
            QFont f = control->font();
            if (row.fontSize > 0)
                f.setPixelSize(row.fontSize);
            // Bold and italic are set, not just added, so a flag left off clears any style the
            // control takes from its group box.
            f.setBold((row.look & look::Bold) != 0);
            f.setItalic((row.look & look::Italic) != 0);
            control->setFont(f);
        }
        // The size is remembered before fitting so that fitText starts from the built size; a font
        // sized in points reports a pixel size of -1, and fitText then leaves the control alone.
        rememberTextSize(control);
        fitText(control);
        control->setVisible(row.shown);
        registry.add(row.name, row.index, control);
        // The member is bound after registration, once the control is complete.
        if (row.bind)
            row.bind(control);
        if (row.tab >= 0)
            tabbed.emplace_back(row.tab, control);
    }
    // The sort is stable, so rows with equal places keep table order. Rows with places 2, 0 and 1
    // give the chain 0, 1, 2; rows without a place stay out of the chain.
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 1; k < tabbed.size(); ++k)
        QWidget::setTabOrder(tabbed[k - 1].second, tabbed[k].second);
}

QString controlText(const QWidget* control)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // QAbstractButton covers push buttons, check boxes and radio buttons alike.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (const auto* popup = qobject_cast<const QComboBox*>(control))
        return popup->currentText();
    return QString();
}

void setControlText(QWidget* control, const QString& text)
{
    // The comparison goes through controlText, so for a pop-up menu it is against the chosen item.
    if (control == nullptr || controlText(control) == text)
        return;
    // A text missing from a pop-up menu makes findText return -1, which leaves no item chosen.
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* popup = qobject_cast<QComboBox*>(control))
        popup->setCurrentIndex(popup->findText(text));
    // The new text may be longer or shorter, so the size is fitted again from the remembered size.
    fitText(control);
}

void setShown(QWidget* control, bool shown)
{
    // isHidden reads the control's own flag, so a control inside a hidden window is judged by its
    // own setting.
    if (control != nullptr && control->isHidden() == shown)
        control->setVisible(shown);
}

void setShown(std::initializer_list<QWidget*> controls, bool shown)
{
    for (QWidget* control : controls)
        setShown(control, shown);
}

// Connects a window's controls to its handlers. Every handler runs inside
// SatelliteWindow::guarded, for the program's changes as for the user's
// (the windows' only guard against recomputation is Module1::doprocess).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <cstddef>

#include "windows/common/satellitewindow.h"

template <class W> class Wiring {
  public:
    using Handler = void (W::*)();

    explicit Wiring(W* window) : w_(window) {}

    // A push button's press.
    void pressed(QAbstractButton* button, Handler handler) const
    {
        QObject::connect(button, &QAbstractButton::clicked, w_, [w = w_, handler] { run(w, handler); });
    }
    // A check box's change of state.
    void toggled(QAbstractButton* box, Handler handler) const
    {
        QObject::connect(box, &QAbstractButton::toggled, w_, [w = w_, handler] { run(w, handler); });
    }
    // A text field's change of text.
    void edited(QLineEdit* field, Handler handler) const
    {
        QObject::connect(field, &QLineEdit::textChanged, w_, [w = w_, handler] { run(w, handler); });
    }
    // A pop-up menu's change of choice.
    void chosen(QComboBox* popup, Handler handler) const
    {
        QObject::connect(popup, &QComboBox::currentIndexChanged, w_, [w = w_, handler] { run(w, handler); });
    }
    // A radio set: one handler for the set, run once per change, for the
    // member that became selected.
    template <std::size_t N> void selected(const std::array<QRadioButton*, N>& set, void (W::*handler)(int)) const
    {
        for (std::size_t i = 0; i < N; ++i)
            QObject::connect(set[i], &QRadioButton::toggled, w_, [w = w_, handler, i](bool on) {
                if (on)
                    SatelliteWindow::guarded([&] { (w->*handler)(static_cast<int>(i)); });
            });
    }

  private:
    static void run(W* w, Handler handler)
    {
        SatelliteWindow::guarded([&] { (w->*handler)(); });
    }

    W* w_;
};

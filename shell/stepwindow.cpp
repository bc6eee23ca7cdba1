#include "stepwindow.h"

#include "general.h"
#include "keyboard.h"
#include "stephost.h"
#include "windowhelpers.h"
#include "windowroom.h"
#include "wizard.h"
#include "zelvorageneral.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

StepWindow::StepWindow(QWidget* parent, Kind kind) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    fraControl = new QFrame(this);
    fraControl->setObjectName("fraControl");
    auto* layout = new QVBoxLayout(fraControl);
    layout->setContentsMargins(0, 0, 0, 0);
    // Forward, stop, back from top to bottom; the index carries the meaning.
    for (int index : {0, 1, 2}) {
        auto* button = cmdControl.add(index, new QPushButton(fraControl));
        button->setFixedSize(90, 38);
        layout->addWidget(button);
        connectAction(button, &QPushButton::clicked, this, [this, index] {
            if (TakeTypedFigure(this))
                cmdControl_Click(index);
        });
    }
    cmdControl[0]->setText(">>");
    cmdControl[2]->setText("<<");
    SetCaptionLang(cmdControl, 1, 10101000);
    if (kind == Kind::MenuOnly) {
        cmdControl[0]->setEnabled(false);
        cmdControl[2]->setEnabled(false);
    }
    fraControl->adjustSize();
    FollowKeyboardRules(this, {EnterKey::MovesOn, cmdControl[1], fraControl});
    if (StepHost* host = CurrentStepHost())
        connectAction(host->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            // The area tells its active window again when the program comes
            // back from another program, a dialog or a minimised main window,
            // and tells none while it is away: the step is the active one
            // still, and the keyboard stays where the user left it.
            if (!sub)
                return;
            const bool becomesActive = sub->widget() == this && !m_active;
            m_active = sub->widget() == this;
            if (becomesActive) {
                Form_Activate();
                OpenOn(this, FirstBox());
            }
        });
}

void StepWindow::StartContent()
{
    OpenOn(this, FirstBox());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        ShowOpening(sub);
}

void StepWindow::s_Close()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void StepWindow::cmdControl_Click(int index)
{
    if (GaNaarStap(this, qint16(index), m_changed))
        s_Close();
}

bool StepWindow::isShownMinimized() const
{
    const QWidget* main = MainWindow();
    return isMinimized() || (parentWidget() && parentWidget()->isMinimized()) || (main && main->isMinimized());
}

void StepWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The button frame keeps to the lower right corner.
    const QSize outer = OuterSize(this);
    fraControl->move(std::max(0, outer.width() - twips(1490)), std::max(0, outer.height() - twips(2600)));
}

void StepWindow::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // The button bar stays above the step's content: a frame made after it
    // would lie over it, empty, and take the clicks meant for its buttons.
    if (event->added() && fraControl && event->child() != fraControl && event->child()->isWidgetType())
        fraControl->raise();
}

void StepWindow::closeEvent(QCloseEvent* event)
{
    bool ok = false;
    RunUserAction([&] { ok = TakeTypedFigure(this) && queryUnload(); });
    if (!ok) {
        event->ignore();
        return;
    }
    event->accept();
    MenuAfterWindowClosed();
}

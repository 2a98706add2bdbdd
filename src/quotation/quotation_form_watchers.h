#pragma once
#include <QObject>
#include <functional>

class QEvent;
class QWidget;

// Small event watchers the quotation form hangs on its fields; each is owned by
// the field it watches.

// Runs `onLeave` whenever the field loses the focus (the field's Validate).
class LeaveWatcher : public QObject {
    Q_OBJECT
public:
    LeaveWatcher(QWidget *field, std::function<void()> onLeave);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onLeave;
};

// Runs `onEnter` for Enter in the field and keeps the key there.
class EnterWatcher : public QObject {
public:
    EnterWatcher(QWidget *field, std::function<void()> onEnter);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onEnter;
};

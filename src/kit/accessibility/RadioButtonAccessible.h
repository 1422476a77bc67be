#pragma once

#include <QAccessibleWidget>

namespace quelt {

class TRadioButton;

// Radio buttons group by parent in our own code, so Qt's interface takes them for check boxes.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(TRadioButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    TRadioButton* button_;
};

} // namespace quelt

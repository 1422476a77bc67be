// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// The decoration plugin interface of Qt's Wayland client, as Qt 6.4 declares
// it in headers Debian does not ship (QtWaylandClient's private ones). Only
// the members this plugin uses are named: the layout and the order of the
// virtual functions are Qt 6.4's, so the plugin is built and loaded with
// Qt 6.4 alone. Not run through moc: the meta-objects are Qt's own.

#include <QEventPoint>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPaintDevice;
class QWindow;

namespace QtWaylandClient {

class QWaylandWindow;
class QWaylandInputDevice;

class QWaylandAbstractDecoration : public QObject {
    Q_OBJECT
public:
    enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

    QWaylandAbstractDecoration();
    ~QWaylandAbstractDecoration() override;

    void setWaylandWindow(QWaylandWindow* window);
    QWaylandWindow* waylandWindow() const;

    void update();
    bool isDirty() const;

    virtual QMargins margins(MarginsType marginsType = Full) const = 0;

    QWindow* window() const;
    const QImage& contentImage();

    virtual bool handleMouse(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                             Qt::MouseButtons b, Qt::KeyboardModifiers mods) = 0;
    virtual bool handleTouch(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                             QEventPoint::State state, Qt::KeyboardModifiers mods) = 0;

protected:
    virtual void paint(QPaintDevice* device) = 0;

    void setMouseButtons(Qt::MouseButtons mb);

    void startResize(QWaylandInputDevice* inputDevice, Qt::Edges edges, Qt::MouseButtons buttons);
    void startMove(QWaylandInputDevice* inputDevice, Qt::MouseButtons buttons);
    void showWindowMenu(QWaylandInputDevice* inputDevice);

    bool isLeftClicked(Qt::MouseButtons newMouseButtonState);
    bool isRightClicked(Qt::MouseButtons newMouseButtonState);
    bool isLeftReleased(Qt::MouseButtons newMouseButtonState);
};

#define QWaylandDecorationFactoryInterface_iid "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4"

class QWaylandDecorationPlugin : public QObject {
    Q_OBJECT
public:
    explicit QWaylandDecorationPlugin(QObject* parent = nullptr);
    ~QWaylandDecorationPlugin() override;

    virtual QWaylandAbstractDecoration* create(const QString& key, const QStringList& paramList) = 0;
};

} // namespace QtWaylandClient

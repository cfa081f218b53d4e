#pragma once
// Control arrays: one control name with an index, standing for the rows and columns of a grid
// of inputs. Each member's objectName is "name_index" ("Text1_3"), so tests and tools find it.
// The array holds pointers only: the controls belong to their parent widget, and the array
// belongs to the window that owns them.

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace forms {

template <class T> class ControlArray {
  public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    static QString memberName(const QString& name, int index) {
        return name + QLatin1Char('_') + QString::number(index);
    }

    // Creates the member `index` as a child of parent (a T taking a parent widget).
    T* create(int index, QWidget* parent) { return add(index, new T(parent)); }

    // Adds an existing control as member `index`, naming it; handlers connected with connect()
    // are connected to it too. Replaces a member of the same index in the array (not deleted).
    T* add(int index, T* control) {
        control->setObjectName(memberName(name_, index));
        members_[index] = control;
        for (auto& c : connectors_)
            c(index, control);
        return control;
    }

    bool contains(int index) const { return members_.count(index) != 0; }
    // The member `index`; throws std::out_of_range when there is none.
    T* operator[](int index) const { return at(index); }
    T* at(int index) const {
        auto it = members_.find(index);
        if (it == members_.end()) {
            throw std::out_of_range("control array element " + memberName(name_, index).toStdString() +
                                    " does not exist");
        }
        return it->second;
    }

    int count() const { return static_cast<int>(members_.size()); }
    bool empty() const { return members_.empty(); }
    // Lowest and highest index; 0 and -1 when empty.
    int lbound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int ubound() const { return members_.empty() ? -1 : members_.rbegin()->first; }

    // Iterates (index, control) pairs in index order.
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    // Connects a signal of every member, now and later, to fn(index, signal arguments...) or,
    // when fn takes only the index, to fn(index).
    template <class Signal, class Fn> void connect(Signal signal, Fn fn) {
        std::function<void(int, T*)> connector = [signal, fn](int index, T* control) {
            QObject::connect(control, signal, control, [fn, index](auto&&... args) {
                if constexpr (std::is_invocable_v<const Fn&, int, decltype(args)...>) {
                    fn(index, std::forward<decltype(args)>(args)...);
                } else {
                    fn(index);
                }
            });
        };
        for (auto& [index, control] : members_)
            connector(index, control);
        connectors_.push_back(std::move(connector));
    }

    // Applies fn(index, control) to every member.
    template <class Fn> void forEach(Fn fn) const {
        for (const auto& [index, control] : members_)
            fn(index, control);
    }

  private:
    QString name_;
    std::map<int, T*> members_;
    std::vector<std::function<void(int, T*)>> connectors_;
};

} // namespace forms

#pragma once

#include <memory>

namespace crumb {

/// An owning reference to a node or a resource. A raw pointer never owns.
template <class T>
using Ref = std::shared_ptr<T>;

}  // namespace crumb

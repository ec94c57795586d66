import { useLocation } from 'react-router-dom';

// Shown by routes whose screen is not built yet: only the path, nothing that looks finished.
export default function RoutePlaceholder() {
  const { pathname } = useLocation();
  return <p style={{ fontFamily: 'monospace', padding: 16 }}>{pathname}</p>;
}

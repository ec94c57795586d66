import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { describe, expect, it } from 'vitest';
import { breadcrumbTrail, useBreadcrumbs } from './breadcrumbs.tsx';

describe('breadcrumbTrail', () => {
  it.each([
    ['/company/C00001/product', 2, [['company', '/company'], ['C00001', null], ['product', null]]],
    ['/company/C00001/product', 1, [['company', '/company'], ['C00001', '/company/C00001'], ['product', null]]],
    ['/hplc_column/', 1, [['hplc_column', null]]],
    ['/', 1, []],
  ] as const)('%s at depth %i', (path, depth, expected) => {
    expect(breadcrumbTrail(path, depth).map((c) => [c.label, c.href])).toEqual(expected);
  });
});

function Trail() {
  const { trail, backdrop } = useBreadcrumbs(2);
  return (
    <>
      {trail}
      {backdrop}
    </>
  );
}

describe('useBreadcrumbs', () => {
  it('links the earlier segments and navigates there', async () => {
    render(
      <MemoryRouter initialEntries={['/company/C00001/product']}>
        <Routes>
          <Route path="/company/:id/product" element={<Trail />} />
          <Route path="/company" element={<p>company list</p>} />
        </Routes>
      </MemoryRouter>,
    );
    expect(screen.getByText('C00001').tagName).not.toBe('A');
    expect(screen.getByRole('link', { name: 'company' })).toHaveAttribute('href', '/company');
    await userEvent.click(screen.getByRole('link', { name: 'company' }));
    expect(screen.getByText('company list')).toBeInTheDocument();
  });
});
